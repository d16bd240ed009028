/*
 * Plays the quest panel in the business: tasks are completed and collected, dialogues and fights
 * opened, and the game restarted in between to see what the save brings back. A test sets up the
 * campaign, opens the business and then reads the shown texts as well as the counters. The special
 * quest in the third box depends on time, so its tests shift the clock or backdate the quest.
 * Chapters and slots count from zero in the code and from one in the texts.
 */
#include "StoryTest.h"
#include "engine/base/WallClock.h"
#include "engine/graphics/Canvas.h"
#include "game/fightmodes/bullets/BulletManager.h"
#include "game/foundation/online/analytics/BossMoneyPurchase.h"
#include "game/foundation/saves/TutorialSettings.h"
#include "game/idle/IdleManager.h"
#include "game/idle/units/FloorIdle.h"
#include "game/shop/ShopItemsManager.h"
#include "game/story/QuestReport.h"
#include "game/story/StoryQuestPanelController.h"
#include "game/story/StoryQuestPersistency.h"
#include "game/story/special/SpecialQuestRenewal.h"
#include "platform/video/RewardedVideos.h"

namespace game {
namespace {

using enum TaskType;
using QuestPanel = StoryTest;
using SpecialQuests = StoryTest;

// Takes the place of a played fight: the next chapter begins and the win is marked as not yet
// shown. The save comes last, so that both survive the restart that usually follows.
void winChapterFight() {
    Quests::progressToNextChapter();
    StoryQuestPersistency::justFinishedStoryFight = true;
    Quests::saveQuestsToJson();
}

double cash() {
    return GameManager::getCashMoney(Location::Location1);
}

/// Dates the special quest so that it has so many seconds of its day left.
void leaveOnSpecialQuest(double seconds) {
    // With 60 seconds left, the quest has been active for 86400 - 60 = 86340 seconds. A negative
    // argument puts the start more than a day back, so the quest is overdue.
    const double ticksActive = (24 * 60 * 60 - seconds) * engine::TimeSpan::ticksPerSecond;
    Quests::activeSpecialQuest->timestampSinceQuestActive =
        static_cast<double>(engine::WallClock::utcNow().ticks()) - ticksActive;
}

// Needs the business to be open, because the box is part of its panel.
SpecialQuestRenewal& specialBox() {
    return *engine::findAny<SpecialQuestRenewal>();
}

TEST_F(QuestPanel, TheFirstChapterLeadsToADialogueAFightAndTheSecond) {
    openBusiness();
    EXPECT_EQ(textAt("ChapterText"), "Chapter 1");
    EXPECT_EQ(textAt("Task01/LoadingbarText"), "0/20");
    EXPECT_FALSE(isVisible("Task03"));

    for (const QuestTask& task : tasksOf(0)) {
        // Holds before every collection, so no task but the last may call for the dialogue.
        EXPECT_FALSE(StoryQuestPanelController::waitingForStorySceneToLoad);
        ASSERT_EQ(taskIn(0).taskType, task.taskType);
        complete(taskIn(0));
        // Read after the task was completed and just before the collection, so that the difference
        // is the reward alone.
        const double before = cash();
        collect("Task01");
        EXPECT_EQ(cash() - before, task.amount);
    }

    // The first tap leads to the dialogue that is still due. Once that is left, the same button
    // starts the fight.
    play("wait 0.8\ntap FightButton");
    EXPECT_FALSE(StoryQuestPanelController::storyFight) << "the dialogue comes first";
    play(R"(until-scene StorySequence
            wait 1
            tap StoryGuiCanvas/ExitButton
            until-gone StoryGuiCanvas
            wait 0.3
            tap FightButton)");
    EXPECT_TRUE(StoryQuestPanelController::storyFight);
    EXPECT_TRUE(SceneChangeManager::isSwitching());
    EXPECT_EQ(platform::preferences().getString("BattleMapPanelToOpen"), "B1");

    // The fight is not played here. Its outcome is written down and the game restarted, so the
    // panel for the new chapter must come from the save.
    winChapterFight();
    restart();
    openBusiness();
    play("tap NextChapterPanel/ContinueButton\nuntil-gone NextChapterPanel");
    EXPECT_EQ(textAt("ChapterText"), "Chapter 2");
    EXPECT_EQ(textAt("Task01/TaskText"), "Recruit a capo");
    EXPECT_FALSE(isVisible("FightButton"));
}

TEST_F(QuestPanel, TheFightButtonLeadsOverTheMapAndTheFightToTheNextChapter) {
    beginChapter(4);
    openBusiness();
    becomeUnbeatable();
    platform::preferences().setInt("FirstStart", 3);
    platform::preferences().setString("dataPrivacy", "checked");
    TutorialSettings::SetInt("BattleMapIntro", 4);
    // Gives the chapter all its points at once, so that the fight is open without collecting a
    // single task.
    Quests::chapterPoints = Quests::getQuestsInChapter();

    // Waits for panels and scenes rather than fixed times, since loading and fighting vary in
    // length. The fight has the longest limit, 200. The last lines check that the win leads to the
    // business B1 and its first task.
    play(R"(wait 1.5
            tap FightPanel/FightButton
            until UnlockLocationPanel
            wait 3
            tap UnlockLocationPanel/FightButton
            until-scene FightSystemScene
            wait 3
            tap SquadCard[1]/Button
            wait 0.5
            tap StartButton
            until TerritoryWonPanel 200
            wait 1
            tap TerritoryWonPanel/CollectButton
            until-scene Scene_B1
            until NextChapterPanel
            expect ChapterText "Chapter 6"
            expect Task01/TaskText "Upgrade Base")");
    // Points belong to one chapter, so the new one starts without those set above.
    EXPECT_EQ(Quests::chapterPoints, 0);
}

TEST_F(QuestPanel, ARestartAfterEachCollectionRepeatsAndSkipsNothing) {
    beginChapter(3);
    // Keeps dialogues from opening between the collections. It is saved at once, because the
    // restarts below would lose it otherwise.
    Quests::permanentSkippingStory = true;
    Quests::saveQuestsToJson();
    openBusiness();

    for (int position = 0; position < 10; ++position) {
        // The slots start with tasks 0 and 1, and a collected slot takes the next task in line.
        // Collecting in turn therefore finds task 4 in the first slot and task 5 in the second.
        const int slot = position % 2;
        ASSERT_EQ(Quests::chapterPoints, position);
        ASSERT_EQ(taskIn(slot).amountNeeded, tasksOf(3).at(static_cast<std::size_t>(position)).amountNeeded);
        EXPECT_FALSE(isVisible("FightButton"));
        complete(taskIn(slot));
        collect(slot == 0 ? "Task01" : "Task02");

        const double cashPaid = cash();
        restart();
        openBusiness();
        // Less would mean that the reward was lost in the restart, more that it was paid again.
        EXPECT_EQ(cash(), cashPaid);
    }
    EXPECT_TRUE(isVisible("FightButton"));
    EXPECT_EQ(ShopItemsManager::goldenSafes, 1);

    winChapterFight();
    for (int start = 0; start < 2; ++start) {
        restart();
        openBusiness();
        // The first start announces the new chapter. The second must not, while chapter and points
        // stay the same in both.
        EXPECT_EQ(isVisible("NextChapterPanel"), start == 0);
        EXPECT_EQ(std::pair(Quests::chapterCounter, Quests::chapterPoints), std::pair(4, 0));
    }
}

TEST_F(QuestPanel, ADialogueThatWasMissedComesAtTheNextStartAndNoCollectionGetsInItsWay) {
    beginChapter(3);
    openBusiness();
    complete(taskIn(0));
    collect("Task01");
    play("until-scene StorySequence\nwait 1\nback\nuntil-gone StoryGuiCanvas");

    // Both tasks are ready before the second is collected, so the first could be taken while the
    // dialogue is about to open.
    complete(taskIn(0));
    complete(taskIn(1));
    collect("Task02");
    play("tap Task01\nwait 0.5\ntap GoToButton");
    // One point from each of the two collections. The tap on the first task must not have added a
    // third.
    EXPECT_EQ(Quests::chapterPoints, 2);

    restart();
    openBusiness();
    play("until-scene StorySequence");
    // The dialogue did not get to open before the restart, so it has to come up by itself, with
    // the episode it had then.
    EXPECT_EQ(Quests::getStoryEpisodeToLoad(), 2);
}

TEST_F(QuestPanel, ADialogueThatHadNoTimeToOpenComesAtTheNextStartAndOnlyOnce) {
    // The first chapter begins a new game; the second has one slot, the fourth two.
    for (const int chapter : {0, 1, 3}) {
        SCOPED_TRACE(chapter);
        // Chapter 0 is left as a new game creates it, so that path is tested without the helper.
        if (chapter > 0) beginChapter(chapter);
        openBusiness();
        // Collects until the next collection is the one that makes a dialogue due. That one
        // follows below, so the restart can come right after it.
        while (!Quests::needToLoadStoryScene()) {
            complete(taskIn(0));
            collect("Task01");
        }
        complete(taskIn(0));
        collect("Task01");
        const int episode = Quests::getStoryEpisodeToLoad();
        // Makes sure that the restart really cuts in before the dialogue. If it were open already,
        // the rest would test something else.
        ASSERT_FALSE(engine::scenes().isLoaded("StorySequence"));

        restart();
        openBusiness();
        play("until-scene StorySequence 5");
        EXPECT_EQ(Quests::getStoryEpisodeToLoad(), episode);
        play("wait 1\nback\nuntil-gone StoryGuiCanvas");

        // As the game wrote the story file before it kept the dialogue over a restart.
        auto file = SaveLoadManager::LoadFromJSon<engine::Json>(FileType::StoryQuest).value();
        // A missing key has to mean that nothing is pending, since the dialogue was watched a
        // moment ago.
        file.erase("storySequencePending");
        SaveLoadManager::SaveToJSon(FileType::StoryQuest, file);
        restart();
        openBusiness();
        // Gives a dialogue that comes by mistake the time to open, as its absence cannot be waited
        // for.
        wait(3);
        EXPECT_FALSE(engine::scenes().isLoaded("StorySequence")) << "it was seen";
    }
}

TEST_F(QuestPanel, AfterTheLastChapterOnlyTheSpecialQuestGoesOn) {
    // Chapter 70 is shown as 71. The win moves on to one that is shown as 72 and has no tasks.
    beginChapter(70);
    for (const int slot : {0, 1})
        taskIn(slot).fulfilled = true;
    winChapterFight();
    openBusiness();
    // The second opening shows that the end of the campaign is also read correctly from the file.
    restart();
    openBusiness();

    EXPECT_EQ(textAt("ChapterText"), "Chapter 72");
    EXPECT_TRUE(isVisible("ComingSoonPanel"));
    EXPECT_FALSE(isVisible("Task01"));
    EXPECT_FALSE(isVisible("FightButton"));
    QuestReport::special(SPECIAL_USE_POWERUP);
    wait(1);
    EXPECT_EQ(textAt("Task03/LoadingbarText"), "1/3");
}

TEST_F(QuestPanel, RewardsFollowTheBusinessAndTheChapter) {
    beginChapter(16);
    openBusiness();
    IdleManager& business = *IdleManager::current();
    business.floorState(-1).unlocked = true;
    // A floor with a manager earns by itself, which gives the rate that the reward depends on.
    business.getFloorIdle(-1)->hireManagerAndReturnIndex(0);
    const double rate = business.calculateIdleCashWithoutBoosts();
    // At a rate of zero the expected reward would be zero as well, and a missing payment would
    // pass.
    ASSERT_GT(rate, 0);

    using enum QuestTask::QuestRewardType;
    // The goal is far out of reach, so the task stays in the second slot and goes on counting.
    const QuestTask bulletGoal{.amountNeeded = 1e30, .taskType = EARN_BULLETS};
    putInSlots({{.taskType = WIN_FIGHTS, .amount = 20, .rewardType = Cash}, bulletGoal});
    const double before = cash();
    collect("Task01");
    // The amount is multiplied by what the business earns: 20 at a rate of 5 pays 100.
    EXPECT_DOUBLE_EQ(cash() - before, 20 * rate);

    ShopItemsManager::doubleBullets = true;
    putInSlots({{.taskType = WIN_FIGHTS, .amount = 20, .rewardType = Bullets}, bulletGoal});
    collect("Task01");
    EXPECT_EQ(BulletManager::bullets, 2 * Quests::getBulletReward());
    EXPECT_EQ(taskIn(1).currentAmount, 3 * Quests::getBulletReward());
}

TEST_F(QuestPanel, ANewTaskCountsWhatWasDoneBeforeHereOrElsewhere) {
    beginChapter(4);
    open("Scene_B1");
    IdleManager::current()->baseIdle.idleLevel = 41;
    // B1 is about to be left, so its level must be in the save, while the elevator below is
    // changed in the business that stays open.
    SaveLoadManager::Save();
    openBusiness();
    IdleManager::current()->elevatorIdle.idleLevel = 6;

    beginChapter(3);
    // Stored levels count from zero, so 6 gives a progress of 7, and 41 in the other business
    // gives 42.
    EXPECT_EQ(taskIn(0).currentAmount, 7);
    beginChapter(5);
    EXPECT_EQ(taskIn(0).currentAmount, 42);
    beginChapter(8);
    EXPECT_EQ(taskIn(0).currentAmount, 0) << "that business is not open yet";

    // B1 was entered earlier in this test, so the button leads straight into it and not to the
    // map.
    beginChapter(5);
    openDetails("Task01");
    play("tap GoToButton\nuntil-scene Scene_B1");
}

TEST_F(SpecialQuests, OneIsFinishedPaysOneChoiceAndIsRenewed) {
    beginChapter(3);
    openBusiness();
    Quests::reloadActiveSpecialQuest(SpecialQuest::specialQuests.at(1));
    // Exactly what the two purchases cost, 60 + 50. The balance falls to zero, and what is there
    // at the end is the reward.
    GameManager::setBossMoney(110);
    for (const int price : {60, 50})
        GameManager::removeBossMoney(price, BossMoneyPurchase::FloorUnlock, false);

    collect("Task03");
    play("until-scene SpecialTaskRewardScene\nwait 0.5");
    // The box holds the next quest while the reward is still being chosen, and the chapter's
    // points are left alone.
    EXPECT_NE(specialTask().taskType, SPECIAL_BUY_FOR_BOSS_MONEY);
    EXPECT_EQ(Quests::chapterPoints, 0);
    EXPECT_FALSE(isVisible("ChestPanel/LockedPanel"));
    // A script throws when a step cannot be done, so this shows that the card is not open to
    // choose.
    EXPECT_ANY_THROW(play("tap CardButton"));

    play("tap BossMoneyButton\nuntil-scene Congratulations");
    SceneChangeManager::UnloadScene();
    wait(1);
    EXPECT_TRUE(isVisible("CollectedPanel"));
    // Checks the place of the stamp by its centre, which must lie within the row of the chosen
    // reward.
    const engine::Vec2 stamp = engine::screenRectOf(engine::getObject("CollectedPanel/Stamp")).center();
    EXPECT_TRUE(engine::screenRectOf(engine::getObject("BossMoneyPanel")).contains(stamp))
        << "the stamp marks the row that was taken";
    EXPECT_ANY_THROW(play("tap BossMoneyButton"));
    restart();
    openBusiness();
    // Taken once and saved: a second payment would make it 100, a lost one 0.
    EXPECT_EQ(GameManager::getBossMoney(), 50);
}

TEST_F(SpecialQuests, TheirGoToButtonsOpenTheirPanels) {
    beginChapter(3);
    for (const auto& [index, scene] : {std::pair(0U, "BoostInventoryScene"), std::pair(3U, "BoostScene")}) {
        // Opened again in every round, because the button of the round before put another scene in
        // front.
        openBusiness();
        Quests::reloadActiveSpecialQuest(SpecialQuest::specialQuests.at(index));
        openDetails("Task03");
        play("tap GoToButton\nwait 1");
        EXPECT_TRUE(engine::scenes().isLoaded(scene)) << scene;
    }
}

TEST_F(SpecialQuests, OneLastsADay) {
    beginChapter(3);
    // Gives the quest some progress, so that the zero after the renewal shows a fresh task.
    QuestReport::special(SPECIAL_USE_POWERUP);
    openBusiness();
    // 86340 seconds are a day less one minute. The text is compared up to the tens of seconds, as
    // a little time passes while the script runs.
    play("clock +86340\nwait 1");
    EXPECT_EQ(specialTask().taskType, SPECIAL_USE_POWERUP);
    EXPECT_TRUE(textAt("TimeText").starts_with("0h 00m 5"));

    play("clock +60\nwait 1");
    EXPECT_NE(specialTask().taskType, SPECIAL_USE_POWERUP);
    EXPECT_EQ(specialTask().currentAmount, 0);
}

TEST_F(SpecialQuests, TheirCountdownGoesToTheNearestSecondAndNeverReadsSixty) {
    beginChapter(3);
    openBusiness();
    // The whole time is rounded before it is split. 59.6 becomes 60 and reads 1m 00s, where
    // rounding the seconds alone would give 0m 60s. 3725.4 becomes 3725, which is 3600 + 2 * 60 +
    // 5. The space at the end belongs to the text.
    const std::map<double, std::string> texts{{0.3, "0h 00m 00s "},
                                              {59.6, "0h 01m 00s "},
                                              {3599.6, "1h 00m 00s "},
                                              {3725.4, "1h 02m 05s "},
                                              {86399.9, "24h 00m 00s "}};
    for (const auto& [seconds, text] : texts) {
        // Dated and refreshed back to back, because 59.6 or 86399.9 would round differently after
        // a longer delay.
        leaveOnSpecialQuest(seconds);
        specialBox().refresh();
        EXPECT_EQ(textAt("TimeText"), text) << seconds;
    }
}

TEST_F(SpecialQuests, TheRefreshThatRenewsOneLeavesTheNewCountdownToTheNext) {
    beginChapter(3);
    QuestReport::special(SPECIAL_USE_POWERUP);
    openBusiness();
    leaveOnSpecialQuest(0.3);
    specialBox().refresh();
    // One second overdue, so this refresh swaps the quest but keeps the text from the one before.
    leaveOnSpecialQuest(-1);
    specialBox().refresh();
    EXPECT_NE(specialTask().taskType, SPECIAL_USE_POWERUP);
    EXPECT_EQ(textAt("TimeText"), "0h 00m 00s ");

    // Leaves 86400 - 0.75 = 86399.25 seconds of the new day, which rounds to 86399 and reads 23h
    // 59m 59s.
    engine::clock().shift(engine::TimeSpan::fromSeconds(0.75));
    specialBox().refresh();
    EXPECT_EQ(textAt("TimeText"), "23h 59m 59s ");
}

TEST_F(SpecialQuests, AVideoBuysAnotherOnceInFourHoursFromTheSwap) {
    beginChapter(3);
    openBusiness();
    // Opens the offer, starts the video and closes it after a second. That must neither swap the
    // quest nor start the waiting time.
    play(R"(tap Task03/RefreshButton
            wait 0.5
            tap Content/RefreshButton
            wait 1
            tap TitleCard/CloseButton
            wait 1)");
    EXPECT_EQ(specialTask().taskType, SPECIAL_USE_POWERUP) << "the video was cut short";
    EXPECT_EQ(textAt("Content/RefreshButton"), "New quest");

    // Applies to the next show alone, so the attempt after it can succeed.
    platform::videos().failNextShow();
    play("tap Content/RefreshButton\nwait 1");
    EXPECT_EQ(specialTask().taskType, SPECIAL_USE_POWERUP) << "the video did not show";
    EXPECT_EQ(textAt("Content/RefreshButton"), "New quest");

    // Lets the video run to its end. The offer then closes by itself and has to be opened again to
    // read its button.
    play(R"(tap Content/RefreshButton
            until TitleCard 1
            until-gone TitleCard
            until-gone QuestSpecialTaskRefresh 1
            tap Task03/RefreshButton
            wait 0.5)");
    EXPECT_NE(specialTask().taskType, SPECIAL_USE_POWERUP);
    EXPECT_EQ(textAt("Content/RefreshButton"), "3h 59m 59s ");

    // 14399 seconds are four hours less one, the time that the button still showed, so the offer
    // must be back.
    play(R"(clock +14399
            wait 1
            expect Content/RefreshButton "New quest")");
}

TEST_F(SpecialQuests, MoreComeUpAsTheirFeaturesOpen) {
    Quests::chapterCounter = 8;
    EXPECT_EQ(SpecialQuestRenewal::availableQuestCount(), 4);
    Quests::chapterCounter = 9;
    EXPECT_EQ(SpecialQuestRenewal::availableQuestCount(), 5);
    // Called for its effect on the saved businesses. The chapter stays at 9, so the two further
    // quests come from A2 alone.
    GameManager::getSceneInfo("A2", true);
    EXPECT_EQ(SpecialQuestRenewal::availableQuestCount(), 7);
}

} // namespace
} // namespace game
