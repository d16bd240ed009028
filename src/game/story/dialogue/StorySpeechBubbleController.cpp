/*
 * Swaps speech bubbles as the dialogue moves on, and reports whether the latest one has finished
 * appearing.
 */
#include "game/story/dialogue/StorySpeechBubbleController.h"

#include "engine/Engine.h"
#include "engine/base/Strings.h"
#include "game/social/profile/PlayerProfileController.h"
#include "game/story/dialogue/StorySpeechBubble.h"

namespace game {

ENGINE_COMPONENT(StorySpeechBubbleController);

namespace {

std::string ReplacePlayerName(const std::string& text) {
    return engine::replaceAll(text, "<player>", PlayerProfileController::getNickName());
}

} // namespace

void StorySpeechBubbleController::CreateBubble(BUBBLETYPE type, const std::string& bubbleText,
                                               engine::Ref<engine::Object> zipfelTarget) {
    // Only starts the old bubble's exit. The reference then passes to the new bubble, so isSettled
    // no longer looks at the old one.
    RemoveBubble();
    currentBubble =
        engine::instantiate("story/bubbles/Story" + engine::enumName(type), object()).get<StorySpeechBubble>();
    currentBubble->show(zipfelTarget ? ReplacePlayerName(bubbleText) : bubbleText, zipfelTarget);
}

void StorySpeechBubbleController::RemoveBubble() {
    if (currentBubble) currentBubble->RemoveBubble();
}

bool StorySpeechBubbleController::isSettled() const {
    // Removal does not reset `ready`, so a bubble that had fully appeared still counts as settled
    // while it leaves.
    return !currentBubble || currentBubble->ready;
}

} // namespace game
