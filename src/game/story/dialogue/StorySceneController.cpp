/*
 * Runs an episode on screen, from the first step to the closing of the panel. A tap fetches a step
 * from the dialogue controller, and SetStep starts a routine that changes the set if needed,
 * places the figures and then shows the bubble. The `animating` flag lets one such routine work on
 * the stage at a time. Running out of steps or pressing exit leads to the same ending, which saves
 * progress, sends the analytics and closes the panel after a short delay.
 */
#include "game/story/dialogue/StorySceneController.h"

#include "engine/audio/AudioSource.h"
#include "game/foundation/Foundation.h"
#include "game/story/StoryQuestManager.h"
#include "game/story/StoryQuestPanelController.h"
#include "game/story/dialogue/StoryCharacter.h"
#include "game/story/dialogue/StoryDialogueController.h"
#include "game/story/dialogue/StorySequence.h"
#include "game/story/dialogue/StorySpeechBubbleController.h"
#include "game/story/panel/QuestAnalytics.h"

#include <algorithm>

namespace game {

ENGINE_COMPONENT(StorySceneController);

namespace {

using BUBBLETYPE = StorySpeechBubbleController::BUBBLETYPE;

constexpr double secondsBetweenTaps = 1;
constexpr double secondsBetweenBubbles = 0.26;
constexpr double secondsBeforeOutro = 0.5;
constexpr double fastForwardSpeed = 4;

BUBBLETYPE bubbleTypeOn(STORYSET set) {
    if (set == STORYSET::FullscreenText) return BUBBLETYPE::Box;
    return set == STORYSET::Phone ? BUBBLETYPE::Phone : BUBBLETYPE::Bubble;
}

/// Tells what was playing before.
std::string changeMusic(const std::string& clip) {
    const auto source = engine::findComponent<engine::AudioSource>("Audio/Music");
    if (!source) return {};

    // Read before the clip is replaced, so that the caller can put the old music back later.
    std::string before = source->clip();
    source->setClip(clip);
    source->play();
    return before;
}

} // namespace

void StorySceneController::describe(engine::Binding<StorySceneController>& bind) {
    bind.inherit<PanelControllerBase>();
    ENGINE_BIND(dialogue, storySpeechBubbleController, fullScreenButton, music, OnBackButtonClicked);
}

void StorySceneController::start() {
    fullScreenButton->onClick.add(this, &StorySceneController::OnFullScreenButtonClicked);
    previousMusic = changeMusic(music);
    // Shows the first step without a tap. The tap timer starts at 1, which is not below
    // secondsBetweenTaps, so the call gets through.
    OnFullScreenButtonClicked();
}

void StorySceneController::update() {
    // During fast forward the frame time is divided by 4 before it reaches the timers, so a delta
    // of 0.08 adds 0.02 to each.
    const bool isFastForward = engine::clock().timeScale() > 1;
    const double elapsed = engine::clock().deltaTime() / (isFastForward ? fastForwardSpeed : 1);
    timeSpentInDialogue += elapsed;
    timeSinceNextStepButtonClicked += elapsed;
}

void StorySceneController::onDestroy() {
    // Covers a scene that is destroyed before its exit ran. After an exit the flag has already
    // been cleared, and is left alone here.
    if (!isOver) StoryQuestPanelController::waitingForStorySceneToLoad = false;
}

void StorySceneController::OnFullScreenButtonClicked() {
    if (isOver || timeSinceNextStepButtonClicked < secondsBetweenTaps) return;
    timeSinceNextStepButtonClicked = 0;

    if (const StoryDialogue* step = dialogue->displayNextSequence()) {
        SetStep(*step);
    } else {
        // Must be set before the exit call, which reads it to tell a finished episode from a
        // skipped one.
        sequenceGotTappedThrough = true;
        OnExitButtonClicked();
    }
}

void StorySceneController::OnBackButtonClicked() {
    if (const StoryDialogue* step = dialogue->setStepBackInEpisode()) SetStep(*step);
}

// The step is taken by value because the routine suspends several times and must not depend on the
// caller's object.
engine::Routine StorySceneController::PrepareNextStep(StoryDialogue step) {
    co_await engine::until([this] { return !animating; });
    animating = true;
    fullScreenButton->setInteractable(false);
    storySpeechBubbleController->RemoveBubble();

    // Remembered before currentSequence is overwritten, so that the old set can still be found and
    // destroyed further down.
    const engine::Ref<StorySequence> before = currentSequence;
    const bool keepsSet = before && before->storySet == step.background;
    if (!keepsSet) currentSequence = InstantiateNewStorySequence(step);
    currentSequence->SetCharacters(step.characters);

    co_await engine::seconds(secondsBetweenBubbles);
    co_await engine::until([this] { return storySpeechBubbleController->isSettled(); });
    // The old set stays until the new one reports its intro complete. The first step has no old
    // set, and a step on the same set keeps it, so neither waits here.
    if (before && !keepsSet) {
        co_await engine::until([this] { return currentSequence->introComplete(); });
        before->object().destroy();
    }

    HandleBubbles(step);
    fullScreenButton->setInteractable(true);
    animating = false;
}

StorySequence& StorySceneController::InstantiateNewStorySequence(const StoryDialogue& step) {
    engine::Object& set = engine::instantiate("story/sets/" + engine::enumName(step.background) + "Set", object());

    // On the Phone set, a character of type Phone among the figures switches on the "unknown"
    // background and desk.
    const bool isStrangerCalling =
        step.background == STORYSET::Phone &&
        std::ranges::count(step.characters, CHARACTERS::Phone, &CharacterData::Character) > 0;
    if (isStrangerCalling) {
        set.child("Background_unknown").setActive(true);
        set.child("Desk_unknown").setActive(true);
    }
    return set.get<StorySequence>();
}

void StorySceneController::HandleBubbles(const StoryDialogue& step) {
    if (step.textSpoken.empty()) return;

    engine::Ref<engine::Object> target;
    // A speaker who is not on stage leaves the target empty, and the bubble is then shown without
    // a tail.
    if (const auto speaker = currentSequence->findCharacter(step.characterSpeaking)) target = speaker->ZipfelTarget();
    storySpeechBubbleController->CreateBubble(bubbleTypeOn(step.background), step.textSpoken, target);
}

void StorySceneController::OnExitButtonClicked() {
    // The exchange returns the former value, so a second call stops here and the episode is
    // counted once.
    if (std::exchange(isOver, true)) return;
    // A step that was being set up must not hold the closing dialogue.
    animating = false;

    StoryQuestManager::finishStorySequence();
    if (sequenceGotTappedThrough)
        StoryQuestManager::amountOfStorySequencesSkipped = 0;
    else
        StoryQuestManager::addAnotherStorySkipped();
    // At once: a game closed now must not bring the dialogue back.
    StoryQuestManager::saveQuestsToJson();
    trackStoryDialogueEvent();

    StoryQuestPanelController::waitingForStorySceneToLoad = false;
    after(secondsBeforeOutro, [this] {
        changeMusic(previousMusic);
        closePanel();
    });
}

// A skipped episode reports how many steps were handed out, and a finished one reports -1. Leaving
// after 4 of 10 steps sends 4 and 10.
void StorySceneController::trackStoryDialogueEvent() const {
    const bool skipped = !sequenceGotTappedThrough;
    EventTrackingBase::startStoryDialogueEventRequest(dialogue->getEpisodeCounter(), timeSpentInDialogue, skipped,
                                                      skipped ? dialogue->getSequenceCounter() : -1,
                                                      dialogue->getTotalSequences());
    EventTrackingBase::TrackAnalyticsEvent(withAppVersion(storyEvent("storySkip")));
}

} // namespace game
