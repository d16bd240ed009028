/*
 * Holds the steps of one episode and a counter that is the index of the next step to hand out.
 * Creation loads the episode; going forward reads and then advances the counter, while going back
 * lowers it and then reads.
 */
#include "game/story/dialogue/StoryDialogueController.h"

#include "engine/Engine.h"
#include "game/foundation/panels/DefaultPanel.h"
#include "game/foundation/util/VexLogger.h"
#include "game/social/profile/PlayerProfileController.h"
#include "game/story/StoryQuestManager.h"
#include "game/story/dialogue/StoryTransformer.h"

namespace game {

ENGINE_COMPONENT(StoryDialogueController);

void StoryDialogueController::describe(engine::Binding<StoryDialogueController>& bind) {
    ENGINE_BIND(IntroComplete);
}

void StoryDialogueController::loadNewStorySequence() {
    episodeCounter = StoryQuestManager::getStoryEpisodeToLoad();
    try {
        // New York's file holds the whole story, wherever the player is.
        episodeStoryDialogues =
            StoryTransformer::getStoryDialogue(StoryQuestManager::chapterCounter, episodeCounter, Location::Location1,
                                               PlayerProfileController::getNickName());
    } catch (const std::runtime_error& error) {
        // The assignment is skipped when loading throws, so on creation the list stays empty and
        // the first request for a step returns null.
        VexLogger::Error(error.what());
    }
}

const StoryDialogue* StoryDialogueController::displayNextSequence() {
    // The pointer leads into the vector, so it holds only until the steps are loaded again.
    return sequenceCounter < episodeStoryDialogues.size() ? &episodeStoryDialogues[sequenceCounter++] : nullptr;
}

const StoryDialogue* StoryDialogueController::setStepBackInEpisode() {
    if (sequenceCounter > 0) --sequenceCounter;
    return episodeStoryDialogues.empty() ? nullptr : &episodeStoryDialogues[sequenceCounter];
}

void StoryDialogueController::IntroComplete() {
    get<DefaultPanel>().setEnabled(true);
}

} // namespace game
