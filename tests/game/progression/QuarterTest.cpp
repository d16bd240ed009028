/*
 * Walks through the quarter, whose buildings lead to the game's features, and checks when each
 * opens and what the daily calendar and the milestones pay. The tests move time with the simulated
 * clock and progress with reachChapter(), then tap buildings through tapBuilding(), which needs
 * the quarter to be on screen. Rewards are read from the panel's text or as a difference in boss
 * money, and restarts show that a payment was kept and is not made twice.
 */
#include "ProgressionTest.h"
#include "engine/base/Log.h"
#include "engine/widgets/ScrollView.h"
#include "game/progression/daily/DailyCalendar.h"
#include "game/progression/milestones/MilestoneReminderController.h"
#include "game/progression/quarter/QuarterPanelData.h"
#include "platform/video/RewardedVideos.h"
#include "support/Pages.h"

namespace game {
namespace {

class Quarter : public ProgressionTest {
protected:
    // Scrolls the building into view first, since the quarter is larger than the screen and a tap
    // needs its target there.
    void tapBuilding(const std::string& building) {
        const std::string path = "QuarterMaster/" + building;
        engine::getComponent<engine::ScrollView>("QuarterPanel/Scroll View").scrollTo(engine::getObject(path));
        wait(0.1);
        tap({path});
    }

    void visitCalendarAfter(int hours) {
        // The script wants seconds with a sign: 25 hours become +90000 and -100 hours become
        // -360000.
        play(fmt::format("clock {:+}", hours * 3600));
        tapBuilding("DailyReward");
    }

    /// Empty if there was nothing to collect.
    std::string collect() {
        tap({"DailyRewardPanel/CollectButton"});
        const std::string reward = isVisible("RewardText") ? textAt("RewardText") : "";
        if (!reward.empty()) tap({"OkButton"});
        // Closes the panel in both cases, so that the next visit finds the quarter's buildings
        // free to tap.
        tap({"Close_Button"});
        return reward;
    }
};

TEST_F(Quarter, EachBuildingNamesItsChapterAndThenOpensItsFeature) {
    struct Building {
        std::string name;
        int chapter;
        std::string scene;
    };
    const Building buildings[] = {
        {"ChestInventory_Outfits", 4, "ChestInventory"},
        {"Milestones", 5, "MilestoneScene"},
        {"SkillTree", 6, "SkillTree"},
        {"PlayerProfile_Leaderboards", 7, "PlayerProfile"},
        {"VezazClan", 8, "VezazClanScene"},
        {"LuckySpin", 10, "RevolverScene"},
        {"ShootOut", 16, "MiniGame"},
        {"Racketeering", 30, "RacketeeringScene"},
        {"SuperManager", 40, "SuperManagerInventory"},
    };
    goTo("QuarterScene");
    for (const auto& [name, chapter, scene] : buildings) {
        // A feature of chapter n opens once chapter n - 1 is reached. For Milestones, chapter 5,
        // reaching 3 still brings the message and reaching 4 opens the scene. The table rises by
        // chapter, so the player never has to go back.
        reachChapter(chapter - 2);
        open("QuarterScene");
        tapBuilding(name);
        EXPECT_EQ(textAt("NotEnoughCash"), fmt::format("This opens in chapter {}", chapter));

        // AWAITS(RacketeeringManager): drop this line once every feature's scene is there.
        if (!engine::Scenes::exists(scene)) continue;
        // The quarter is not opened again here: the building has to notice the new chapter while
        // the panel stays on screen.
        reachChapter(chapter - 1);
        tapBuilding(name);
        // A scene of its own comes through the loading screen, which must be gone before the next building is tapped.
        play("until-scene " + scene + "\nuntil-gone LoadingScreen/Ground");
    }
}

TEST_F(Quarter, ANewFeatureIsScrolledToAndMarkedUntilItIsTapped) {
    platform::preferences().setInt("VezazQuarterStart", 8);
    goTo("QuarterScene");
    wait(2);
    EXPECT_NE(QuarterPanelData::NotifierFlags() & QuarterPanelData::VezazClan, 0U);
    // Tapped without tapBuilding(), so the panel's own scrolling must have brought the building
    // within reach.
    tap({"QuarterMaster/VezazClan"});
    // Compares all the flags at once: the clan's mark is gone and the daily reward's is the only
    // one left.
    EXPECT_EQ(QuarterPanelData::NotifierFlags(), QuarterPanelData::DailyReward);
    tap({"TopNav/Exit"});
    arriveIn("FightSystemScene");
}

TEST_F(Quarter, TheCalendarPaysDailyBeginsAgainAfterAMissedDayAndIgnoresAClockSetBack) {
    goTo("QuarterScene");
    for (const char* reward : {"+100 Boss Money", "+1 Boosts", "+1 Legendary Safe", "+20 Legendary Keys",
                               "+1 Instant Cash", "+1 Legendary Safe", "+500 Boss Money", "+1 Instant Bullets"}) {
        // 25 hours are more than a day but less than two, so each visit finds a new reward and
        // misses no day.
        visitCalendarAfter(25);
        EXPECT_EQ(collect(), reward);
    }
    visitCalendarAfter(-100);
    EXPECT_EQ(collect(), "");
    EXPECT_EQ(DailyCalendar::nextDay(), 8);

    const int before = GameManager::getBossMoney();
    // Counted from the last reward, 149 - 100 = 49 hours have passed, which is over two days. The
    // calendar therefore starts again at 100 boss money, which the video doubles to the 200
    // expected below.
    visitCalendarAfter(149);
    play("tap AdButton\nuntil RewardText");
    // Restarts while the reward is still on show, before OkButton is tapped, so it must already be
    // paid and saved by then.
    restart();
    open("QuarterScene");
    EXPECT_EQ(GameManager::getBossMoney(), before + 200);
    EXPECT_FALSE(DailyCalendar::IsRewardReady());
}

// The calendar opens from the quarter at the end of the first hour and shows a week of its rewards at once: each of
// its pictures lies on a small page, so that it holds neither of the items' whole pages for a few of them.
TEST_F(Quarter, EveryPictureOfTheCalendarComesFromASmallPage) {
    for (const Goods& reward : DailyCalendar::rewards()) {
        EXPECT_NE(support::folderOfPage(reward.picture()), "items")
            << reward.picture() << " is drawn from " << support::pageOf(reward.picture());
    }
}

TEST_F(Quarter, AFailedVideoForTheDoubleRewardSaysSoAndLeavesTheRewardToCollect) {
    goTo("QuarterScene");
    visitCalendarAfter(25);
    std::string lines;
    engine::log::setListener([&lines](engine::log::Level, std::string_view line) { lines += line; });
    platform::videos().failNextShow();
    play("tap AdButton\nwait 2");
    // The listener writes to a local string by reference, so it is taken off before the test ends.
    engine::log::setListener({});

    EXPECT_THAT(lines, testing::HasSubstr("Double daily reward Error:Rewarded VideoAd Show Failed for "));
    EXPECT_FALSE(isVisible("RewardText"));
    EXPECT_TRUE(DailyCalendar::IsRewardReady());
    EXPECT_EQ(collect(), "+100 Boss Money");
}

TEST_F(Quarter, AMilestonePaysOnce) {
    ownBusinesses({"B1"});
    reachChapter(4);
    goTo("QuarterScene");
    const int before = GameManager::getBossMoney();
    tapBuilding("Milestones");
    tap({"PlayMiniGame/RankingPanel"});
    EXPECT_EQ(textAt("NotEnoughCash"), "Unlock chapter 16 first");
    tap({"CollectButton"});

    restart();
    open("QuarterScene");
    tapBuilding("Milestones");
    EXPECT_FALSE(isVisible("CollectButton"));
    // The difference of 10 is a single payment: neither the restart nor the second visit added
    // another.
    EXPECT_EQ(GameManager::getBossMoney(), before + 10);
}

TEST_F(Quarter, RemindersComeOneAtATime) {
    using Reminders = MilestoneReminderController;
    open("Scene_A1");
    Reminders::clanReminderCanBeActivated = true;
    Reminders::rouletteReminderCanBeActivated = true;
    wait(0.5);
    // Both reminders were requested, yet this flag is still set: it is cleared only when its
    // reminder appears, and the clan's came first.
    EXPECT_TRUE(Reminders::rouletteReminderCanBeActivated);
    tap({"MilestoneTaskCompleted", "MilestoneOverviewButton"});
    EXPECT_TRUE(isOpen("MilestoneScene"));
    EXPECT_FALSE(isVisible("MilestoneTaskCompleted"));
}

} // namespace
} // namespace game
