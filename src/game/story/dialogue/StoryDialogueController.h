#pragma once

#include "engine/core/Component.h"
#include "game/story/dialogue/StoryDialogue.h"

namespace game {

/// Loads the episode that is due, and hands out its steps one by one.
class StoryDialogueController : public engine::Component {
public:
    static void describe(engine::Binding<StoryDialogueController>& bind);

    /// An episode that cannot be read has no steps.
    void loadNewStorySequence();
    /// Null after the last.
    const StoryDialogue* displayNextSequence();
    /// Takes back the step that was handed out last, and returns it. Null in an empty episode.
    const StoryDialogue* setStepBackInEpisode();

    int getEpisodeCounter() const { return episodeCounter; }
    /// The steps handed out so far.
    int getSequenceCounter() const { return static_cast<int>(sequenceCounter); }
    int getTotalSequences() const { return static_cast<int>(episodeStoryDialogues.size()); }

    void IntroComplete();

private:
    void onCreate() override { loadNewStorySequence(); }

    std::vector<StoryDialogue> episodeStoryDialogues;
    int episodeCounter = 0;
    std::size_t sequenceCounter = 0;
};

} // namespace game
