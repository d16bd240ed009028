/*
 * Lays out a speech bubble from the length of its text and the place of its speaker. show() stores
 * both, and the layout is repeated in each late update, so the bubble follows a moving target. The
 * size comes first, because the sideways room and the reach of the tail are computed from it.
 */
#include "game/story/dialogue/StorySpeechBubble.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/base/Numbers.h"
#include "engine/base/Strings.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/Text.h"

namespace game {

using engine::Vec2;

ENGINE_COMPONENT(StorySpeechBubble);

void StorySpeechBubble::describe(engine::Binding<StorySpeechBubble>& bind) {
    ENGINE_BIND(range, smallSize, bigSize, posweight, zipfelScale, tailMargin, SetReady, SelfDestruct);
}

void StorySpeechBubble::show(const std::string& bubbleText, engine::Ref<engine::Object> target) {
    get<engine::Text>("Body/Text").setText(bubbleText);
    textLength = engine::utf8Length(bubbleText);
    zipfelTarget = target;
    ApplyData();
}

void StorySpeechBubble::RemoveBubble() {
    get<engine::Animator>().setTrigger("RemoveBubble");
}

float StorySpeechBubble::GetScaleFactor() const {
    // Equal limits would divide by zero, so the small size is used.
    if (range.x == range.y) return 0;
    // With a range of 20 to 120, a text of 70 characters gives 0.5, halfway between the two sizes.
    return std::clamp((static_cast<float>(textLength) - range.x) / (range.y - range.x), 0.f, 1.f);
}

void StorySpeechBubble::ApplyData() {
    SetBubbleSize();
    child("Body/Tail").setActive(static_cast<bool>(zipfelTarget));
    if (!zipfelTarget) return;

    follow();
    aimTail();
}

void StorySpeechBubble::SetBubbleSize() {
    const Vec2 screenSize = engine::screen().size();
    Vec2 size = glm::mix(smallSize, bigSize, GetScaleFactor());
    size.x *= screenSize.x / screenSize.y;
    object().setSize(glm::min(size, object().parent()->size()));
}

void StorySpeechBubble::follow() {
    const engine::Object& container = *object().parent();
    // Half of the free width: a container of 1000 and a bubble of 600 leave 200 to each side. The
    // size cap in SetBubbleSize keeps this from going negative, which std::clamp needs for ordered
    // bounds.
    const float room = (container.size().x - object().size().x) / 2;
    object().setX(std::clamp(container.fromWorld(zipfelTarget->worldPosition()).x * posweight, -room, room));
}

void StorySpeechBubble::aimTail() {
    const Vec2 target = object().fromWorld(zipfelTarget->worldPosition());
    const engine::Rect bubble = object().rect();
    const float reach = std::max(0.f, object().size().x / 2 - tailMargin);

    engine::Object& tail = child("Body/Tail");
    tail.setX(std::clamp(target.x * posweight, -reach, reach));
    tail.setScale({target.x > 0 ? -1 : 1, 1});
    // The tail's height grows with the distance from the bubble's lower edge, at the tail's own x,
    // to the target.
    tail.setHeight(glm::distance(Vec2{tail.position().x, bubble.min.y}, target) * zipfelScale);
}

} // namespace game
