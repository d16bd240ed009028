/*
 * Copies the campaign's static state into one flat record for the story file and back again. A
 * single list of field and state pairs serves both directions, so saving and loading cannot drift
 * apart; the story slots are the exception and are handled beside it. Loading leaves a special
 * quest active whether or not a file was found, and the save hooks take that as the sign that the
 * state is worth writing.
 */
#include "game/story/StoryQuestPersistency.h"

#include "game/foundation/saves/SaveHooks.h"
#include "game/foundation/saves/SaveLoadManager.h"
#include "game/progression/milestones/MilestoneManager.h"
#include "game/story/StoryQuestManager.h"
#include "game/story/panel/QuestCompletedNotificationController.h"

namespace game {

namespace {

using Quests = StoryQuestManager;

// The defaults are also the values of a new game, because `loadJSON` restores an empty record when
// it gets none from the file.
struct StoryQuestCountersSave {
    std::optional<SpecialQuest> activeSpecialQuest;
    std::vector<StoryQuest> activeStoryQuests;
    int chapterPoints = 0;
    int storyCounter = 0;
    int chapterCounter = 0;
    int storySequenceCounter = 0;
    bool hasStoryProgressImplemented = false;
    std::string storyPlayerName;
    std::vector<QuestTask> mileStoneList;
    int lastUnlockedFeature = 0;
    int sequencesSkippedInARow = 0;
    bool permanentlySkipStory = false;
    bool justFinishedStoryFight = false;
    int lostStoryFights = 0;
    int lostFunFights = 0;
    int lostHeistFights = 0;
    int lostEventFights = 0;
    bool storySequencePending = false;

    SAVED_FIELDS(activeSpecialQuest, activeStoryQuests, chapterPoints, storyCounter, chapterCounter,
                 storySequenceCounter, hasStoryProgressImplemented, storyPlayerName, mileStoneList, lastUnlockedFeature,
                 sequencesSkippedInARow, permanentlySkipStory, justFinishedStoryFight, lostStoryFights, lostFunFights,
                 lostHeistFights, lostEventFights, later(storySequencePending))

    /// One chapter past the last is the game's end; a file may hold any other number. The points count the chapter's
    /// tasks done.
    void afterLoad() {
        // The dictionary is ordered by chapter, so its last entry has the highest number. With
        // chapters 0 to 11, the limit is 12: a stored 40 becomes 12 and a stored -3 becomes 0.
        const int pastLastChapter = StoryQuest::chapterDictionary.rbegin()->first + 1;
        chapterCounter = std::clamp(chapterCounter, 0, pastLastChapter);
        chapterPoints = std::max(chapterPoints, 0);
        const auto chapter = StoryQuest::chapterDictionary.find(chapterCounter);
        // The chapter number has to be corrected before this lookup. In a chapter of 8 tasks, 12
        // points become 8; past the last chapter there is no entry, and the points are just kept
        // from being negative.
        if (chapter != StoryQuest::chapterDictionary.end())
            chapterPoints = std::min(chapterPoints, static_cast<int>(chapter->second.size()));
    }

    /// Calls `pair` with each field and the state that it stands for.
    void withState(auto pair) {
        // The field comes first and the state second, and both callers rely on that order. A new
        // value needs a member, an entry in `SAVED_FIELDS` and a line here; without the line it
        // would be stored with its default.
        pair(activeSpecialQuest, Quests::activeSpecialQuest);
        pair(chapterPoints, Quests::chapterPoints);
        pair(storyCounter, Quests::storyCounter);
        pair(chapterCounter, Quests::chapterCounter);
        pair(storySequenceCounter, Quests::storySequenceCounter);
        pair(hasStoryProgressImplemented, Quests::storyProgressSetForPlayer);
        pair(storyPlayerName, Quests::storyPlayerName);
        pair(mileStoneList, StoryQuestPersistency::mileStoneList);
        pair(lastUnlockedFeature, StoryQuestPersistency::lastUnlockedFeature);
        pair(sequencesSkippedInARow, Quests::amountOfStorySequencesSkipped);
        pair(permanentlySkipStory, Quests::permanentSkippingStory);
        pair(justFinishedStoryFight, StoryQuestPersistency::justFinishedStoryFight);
        pair(lostStoryFights, Quests::storyFightsLostInARow);
        pair(lostFunFights, Quests::funFightsLostInARow);
        pair(lostHeistFights, Quests::heistFightsLostInARow);
        pair(lostEventFights, Quests::eventFightsLostInARow);
        pair(storySequencePending, Quests::storySequencePending);
    }
};

void restore(StoryQuestCountersSave save) {
    save.withState([](const auto& field, auto& state) { state = field; });
    // Comes last, so that the slots are set with the restored chapter and counters already in
    // place.
    Quests::setActiveStoryQuests(save.activeStoryQuests);
}

/// Before the file was read, as on the way through the first scenes, there is nothing to put in its place.
void saveIfLoaded() {
    // Without this check, the defaults in memory would overwrite the player's progress on the
    // first scene switch.
    if (Quests::isSpecialQuestActive()) StoryQuestPersistency::saveQuestsToJson();
}

const AddSaveHooks saveHooks({.saveBeforeSwitch = saveIfLoaded, .saveBeforeUpload = saveIfLoaded});

} // namespace

void StoryQuestPersistency::saveQuestsToJson() {
    StoryQuestCountersSave save;
    save.withState([](auto& field, const auto& state) { field = state; });
    // Has no line in `withState`, because restoring goes through `setActiveStoryQuests` instead of
    // a plain assignment.
    save.activeStoryQuests = Quests::activeStoryQuests;
    SaveLoadManager::SaveToJSon(FileType::StoryQuest, save);
}

void StoryQuestPersistency::loadJSON() {
    if (auto save = SaveLoadManager::LoadFromJSon<StoryQuestCountersSave>(FileType::StoryQuest)) {
        restore(std::move(*save));
        // The field is optional, so a file can be read without a special quest. It is filled in
        // here, as `saveIfLoaded` would otherwise skip its saves.
        if (!Quests::isSpecialQuestActive()) Quests::initializeFirstSpecialQuest();
        MilestoneManager::fillEmptyList();
        return;
    }

    // The state is static and may still hold an earlier game, so it is reset before the first
    // quests are set up.
    restore({});
    QuestCompletedNotificationController::forgetAll();
    Quests::initializeFirstQuest();
    Quests::initializeFirstSpecialQuest();
    // Otherwise the milestone panel of a new game would find nothing left to reach.
    MilestoneManager::fillEmptyList();
    // Written at once, so that the next start finds a file with these first quests.
    saveQuestsToJson();
}

} // namespace game
