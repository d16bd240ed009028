/*
 * Puts the game into a known story state for the tests that derive from this fixture. The static
 * helpers write quests, tutorial steps and capos directly, while openDetails and collect go
 * through the screen.
 */
#include "StoryTest.h"

#include "game/capos/collection/CapoManager.h"
#include "game/foundation/saves/TutorialSettings.h"

#include <fmt/format.h>

namespace game {

void StoryTest::beginChapter(int chapter) {
    // A first start empties the save folder, so that has to come first.
    if (engine::scenes().count() == 0) loadXml(R"(<Include template="foundation/BaseScene"/>)");
    Quests::progressToNextChapter();
    // Set after the move to the next chapter, which would change it, and before the new chapter
    // starts from it.
    Quests::chapterCounter = chapter;
    Quests::StartNewChapter();
    Quests::saveQuestsToJson();
}

void StoryTest::putInSlots(const std::vector<QuestTask>& tasks) {
    Quests::activeStoryQuests.clear();
    for (const QuestTask& task : tasks) {
        // The size before the insertion is the new entry's index, so positions run 0, 1, 2 without
        // gaps.
        const int slot = static_cast<int>(Quests::activeStoryQuests.size());
        Quests::activeStoryQuests.push_back({.positionInActiveQuests = slot, .questTask = task});
    }
}

void StoryTest::openBusiness() {
    // Past the first start, which would empty the tutorial's step too.
    if (engine::scenes().count() == 0) loadXml(R"(<Include template="foundation/BaseScene"/>)");
    TutorialSettings::SetInt(firstSceneId, TutorialSettings::finishedStep);
    open("Scene_A1");
    wait(1);
}

void StoryTest::becomeUnbeatable() {
    platform::preferences().setInt("CapoOfferShown", 1);
    CapoManager::setPlayerCapoName("Vito");
    CapoManager::addPlayerCapoToList();
    CapoManager::getPlayerCapo()->level = 200;
    CapoManager::updatedSavedCapoList();
}

void StoryTest::complete(QuestTask& task) {
    task.currentAmount = task.amountNeeded;
    // A cash task gets the money too, not just a full counter.
    if (task.taskType == TaskType::EARN_CASH) GameManager::addCashMoney(task.amountNeeded);
}

void StoryTest::openDetails(std::string_view box) {
    wait(0.8);
    // The panel may be open already, and then the box needs no tap.
    if (!isVisible("MissionInfoPanel")) play(fmt::format("tap {}\nwait 0.6", box));
}

void StoryTest::collect(std::string_view box) {
    openDetails(box);
    play("expect GoToButton Collect\ntap GoToButton");
}

} // namespace game
