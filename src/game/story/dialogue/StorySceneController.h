#pragma once

#include "game/foundation/panels/PanelControllerBase.h"
#include "game/story/dialogue/StoryDialogue.h"

namespace game {

class StoryDialogueController;
class StorySequence;
class StorySpeechBubbleController;

/// Plays the episode that is due, a step for each tap, over the production scene. Its object holds the sets.
class StorySceneController : public PanelControllerBase {
public:
    static void describe(engine::Binding<StorySceneController>& bind);

    void OnFullScreenButtonClicked();
    /// Plays the step on screen once more.
    void OnBackButtonClicked();
    /// Before the episode's end, this counts as skipping it.
    void OnExitButtonClicked() override;
    /// It waits its turn behind a step that is still being brought in.
    void SetStep(const StoryDialogue& step) { run(PrepareNextStep(step)); }
    bool IsAnimating() const { return animating; }

    /// The set on screen.
    engine::Ref<StorySequence> currentSequence;

private:
    void start() override;
    void update() override;
    void onDestroy() override;

    engine::Routine PrepareNextStep(StoryDialogue step);
    StorySequence& InstantiateNewStorySequence(const StoryDialogue& step);
    void HandleBubbles(const StoryDialogue& step);
    void trackStoryDialogueEvent() const;

    engine::Ref<StoryDialogueController> dialogue;
    engine::Ref<StorySpeechBubbleController> storySpeechBubbleController;
    engine::Ref<engine::Button> fullScreenButton;
    /// Takes the place of the base scene's for as long as the episode lasts.
    std::string music;

    std::string previousMusic;
    double timeSpentInDialogue = 0;
    double timeSinceNextStepButtonClicked = 1;
    bool animating = false;
    bool sequenceGotTappedThrough = false;
    bool isOver = false;
};

} // namespace game
