/*
 * Checks when cash, progress and prestige open the explanations over a business, and that each one
 * retires once it has been answered. Most tests set the saved tutorial numbers, enter a business,
 * then raise its cash with earn(), which also sends the message that the explanations react to.
 * Progress is kept in TutorialSettings, under ActiveTutorial for the first city and
 * ActiveTutorialChicago for the second. What a business must find at its start has to be stored
 * with keep() before enter().
 */
#include "engine/base/Strings.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Stage.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/saves/TutorialSettings.h"
#include "game/foundation/util/Messenger.h"
#include "game/story/StoryQuestManager.h"
#include "game/tutorials/business/BusinessTutorial.h"
#include "game/ui/rewards/AnimateRewardsScript.h"
#include "support/GameTest.h"

namespace game {
namespace {

class TutorialInvokers : public support::GameTest {
protected:
    TutorialInvokers() {
        loadXml(R"(<Include template="foundation/BaseScene"/>)");
        TutorialSettings::SetInt(firstSceneId, TutorialSettings::finishedStep);
        // The businesses' own tutorials are done.
        for (const auto& [id, done] : {std::pair{"B1", 19}, {"B2", 13}, {"D2", 11}})
            TutorialSettings::SetInt(id, done);
    }

    static void enter(std::string_view id) {
        // Passing true makes the business available, which the tests also use on its own to open
        // one without entering it.
        GameManager::getSceneInfo(id, true);
        open(sceneNameOf(id));
        wait(0.1);
    }

    /// The city's cash changes to `cash`.
    static void earn(std::string_view id, double cash) {
        // The amount is stored before the message goes out, so that whoever reacts to it finds the
        // new cash.
        GameManager::setCashMoney(GameManager::getLocation(id), cash);
        Messenger::cashChanged(cash);
        wait(0.2);
    }

    /// What is set up before a scene opens must be in the saves, which every business reads at its start.
    static void keep() {
        SaveLoadManager::Save(true);
        StoryQuestManager::saveQuestsToJson();
    }

    static int active() { return TutorialSettings::GetInt("ActiveTutorial"); }
};

TEST_F(TutorialInvokers, TheBarsPriceOpensItsExplanationOnceAndTheButtonRetiresIt) {
    TutorialSettings::SetInt("ActiveTutorial", 0);
    enter(firstSceneId);
    // Exactly the price, which must not be enough: the comparison is strict. At 8e19 the
    // explanation opens.
    earn(firstSceneId, 7.6e19);
    EXPECT_FALSE(SceneChangeManager::IsSceneLoaded("TutorialScene")) << "the price itself is not above it";

    earn(firstSceneId, 8e19);
    earn(firstSceneId, 9e19);
    // The business and one explanation make 2; a second copy from 9e19 would make 3.
    EXPECT_EQ(engine::scenes().count(), 2) << "one copy, however often the cash changes";
    EXPECT_TRUE(isVisible("IntroBarPanel/Button"));

    play("tap IntroBarPanel/Content/LaterButton\nwait 0.5");
    // The button has moved the setting from 0 to 1, so even more cash, 1e20, opens nothing below.
    EXPECT_EQ(active(), 1);
    EXPECT_FALSE(SceneChangeManager::IsSceneLoaded("TutorialScene"));
    earn(firstSceneId, 1e20);
    EXPECT_FALSE(SceneChangeManager::IsSceneLoaded("TutorialScene"));
}

// Cash that the business earns flies over the business, and beneath an explanation that opens over it.
TEST_F(TutorialInvokers, TheBusinesssCashFliesBeneathAnExplanation) {
    TutorialSettings::SetInt("ActiveTutorial", 0);
    enter(firstSceneId);
    // Gives the place in drawing order of the first visible graphic whose path contains the text,
    // or -1 if there is none. A larger number is drawn later and so lies on top.
    const auto drawnAt = [](std::string_view path) {
        const std::vector<engine::VisibleGraphic> graphics = engine::stage().visibleGraphics();
        const auto found = std::ranges::find_if(graphics, [&](const engine::VisibleGraphic& shown) {
            return engine::contains(shown.graphic->object().path(), path);
        });
        return found == graphics.end() ? -1 : std::distance(graphics.begin(), found);
    };
    auto& cash = engine::getComponent<AnimateRewardsScript>("CurrencyPanel/CASH");
    const engine::Vec2 till = engine::screenRectOf(engine::getObject("QuestTopPanel")).center();

    cash.AnimateReward(5, till);
    wait(0.3);
    EXPECT_GT(drawnAt("CoinLayer/"), drawnAt("Canvas/Game_UI")) << "the cash flies over the business";

    earn(firstSceneId, 8e19);
    ASSERT_TRUE(isVisible("IntroBarPanel/Button"));
    cash.AnimateReward(5, till);
    wait(0.3);
    // Needed before the comparison: with no coin in sight drawnAt() gives -1, which would count as
    // beneath the panel.
    ASSERT_GE(drawnAt("CoinLayer/"), 0);
    EXPECT_LT(drawnAt("CoinLayer/"), drawnAt("IntroBarPanel"));
}

// The laundry's explanations page through within one visit, whether the bank's price opened them or the map did.
// Mended: the bank's visit opens at the fourth page while the setting still says 1, and its first tap used to leave
// that page on screen.
TEST_F(TutorialInvokers, TheLaundryPagesTurnAtEachTapAndCloseAtSeven) {
    struct Visit {
        // The value of ActiveTutorial at the start of the visit. It also decides below how the
        // explanation is opened: 1 by cash, 2 by loading its scene directly.
        int setting;
        std::vector<std::string> pages;
    };
    const std::vector<Visit> visits{
        {1, {"IntroGW4Panel", "IntroGW5Panel", "NotEnoughMoneyPanel"}},
        {2, {"IntroGW2Panel", "IntroGW3Panel", "IntroGW4Panel", "IntroGW5Panel", "NotEnoughMoneyPanel"}},
    };
    GameManager::getSceneInfo("B1", true);
    enter("B1");
    for (const Visit& visit : visits) {
        SCOPED_TRACE(visit.setting);
        // Set anew for each visit, because the one before it leaves 7.
        TutorialSettings::SetInt("ActiveTutorial", visit.setting);
        if (visit.setting == 1)
            earn("B1", 6.2e24);
        else
            SceneChangeManager::LoadSceneAdditive("TutorialScene");
        wait(0.3);
        for (const std::string& page : visit.pages) {
            SCOPED_TRACE(page);
            // Each page is awaited by name before its tap, so a page that stays on screen or comes
            // out of order fails at the next wait.
            play("until " + page + "/Button 2\ntap " + page + "/Button\nwait 0.5");
        }
        EXPECT_EQ(active(), 7);
        EXPECT_FALSE(SceneChangeManager::IsSceneLoaded("TutorialScene"));
    }
}

TEST_F(TutorialInvokers, TheBanksExplanationWaitsNoLongerOnceTheBankIsBought) {
    TutorialSettings::SetInt("ActiveTutorial", 1);
    GameManager::getSceneInfo("D1", true);
    // D1 is made available first and then kept, so that B1 finds the bank already bought when it
    // starts.
    keep();
    enter("B1");
    // The same setting and cash open IntroGW4Panel in the laundry test; the owned bank is what
    // makes the difference.
    earn("B1", 6.2e24);
    EXPECT_TRUE(GameManager::isSceneAvailable("D1"));
    for (const auto& panel : {"IntroBarPanel", "IntroGW4Panel", "NotEnoughMoneyPanel", "IntroGW6Panel"})
        EXPECT_FALSE(isVisible(panel)) << panel;
    EXPECT_FALSE(SceneChangeManager::IsSceneLoaded("TutorialScene"));
}

TEST_F(TutorialInvokers, ChicagoExplainsEachNextBusinessWhenItsPriceIsThere) {
    struct Mark {
        std::string business;
        double cash;
        std::string panel;
    };
    // In rising order of cash, as one business's cash grows through the marks in a single visit.
    const std::vector<Mark> marks{
        {"A2", 4.7e20, "IntroBarPanel"},   {"B2", 6e25, "IntroBettingOfficePanel"}, {"D2", 3.3e30, "IntroLaundryPanel"},
        {"E2", 4.2e36, "IntroUnionPanel"}, {"F2", 1.6e38, "IntroLasVegasPanel"},
    };
    // Played apart from the first city's marks, which the jazz club also brings.
    TutorialSettings::SetInt("ActiveTutorial", 11);
    enter("A2");
    for (std::size_t done = 0; done < marks.size(); ++done) {
        const Mark& mark = marks[done];
        SCOPED_TRACE(mark.panel);
        // Skipped for A2, which enter() has made available. For a business still closed, the cash
        // alone must open nothing; then it is made available and the same amount is reported
        // again.
        if (!GameManager::isSceneAvailable(mark.business)) {
            earn("A2", mark.cash);
            EXPECT_FALSE(SceneChangeManager::IsSceneLoaded("TutorialSceneChicago")) << "not before it is open";
            GameManager::getSceneInfo(mark.business, true);
        }
        earn("A2", mark.cash);
        // The last one is taken up at once, on the map.
        const bool last = done + 1 == marks.size();
        // The first mark gives IntroBarPanel/Content/LaterButton and the fifth, where done is 4,
        // IntroLasVegasPanel/Button.
        const std::string button = mark.panel + (last ? "/Button" : "/Content/LaterButton");
        play("until " + button + " 2\nwait 0.5\ntap " + button + "\nwait 0.5");
        // Each answered panel raises the number by one, whichever button was used: 1 after the
        // first, 5 after the last.
        EXPECT_EQ(TutorialSettings::GetInt("ActiveTutorialChicago"), static_cast<int>(done) + 1);
    }
    play("until-scene MapScene 10");
}

TEST_F(TutorialInvokers, TheWayToChicagoOpensTheCityAndLeadsToTheMap) {
    TutorialSettings::SetInt("ActiveTutorial", 10);
    GameManager::getSceneInfo("F1", true);
    // Stores F1 as available, since the business reads the saves when it opens.
    keep();
    enter("F1");
    earn("F1", 7.4e36);
    play("until ChicagoPanel/Button 2\nwait 0.5\ntap ChicagoPanel/Button\nuntil-scene MapScene 10");
    EXPECT_EQ(TutorialSettings::GetInt("ChicagoUnlocked"), 1);
    // From 10 to 11, the value from which the Chicago test above starts.
    EXPECT_EQ(active(), 11);
}

TEST_F(TutorialInvokers, TheShortTutorialsBringBackTheirMarksAtEveryEntry) {
    // Two entries, because a single one would not show whether the four marks are lost or doubled
    // the next time.
    for (int entry = 0; entry < 2; ++entry) {
        enter("D2");
        EXPECT_EQ(engine::findAny<BusinessTutorial>()->elements().size(), 4U);
    }
}

TEST_F(TutorialInvokers, TheBarLeadsToTheMapForThePrestigeOnceItsTutorialIsThrough) {
    StoryQuestManager::chapterCounter = 7;
    GameManager::getSceneInfo(firstSceneId, true)->PrestigeCounter = 1;
    // Chapter and prestige count must be stored here, or entering B1 would read the saves without
    // them.
    keep();
    enter("B1");
    // These two confirm that the values came through the loading; without them the 0 below could
    // have another cause.
    EXPECT_EQ(StoryQuestManager::chapterCounter, 7);
    EXPECT_EQ(GameManager::getSceneInfo(firstSceneId)->PrestigeCounter, 1);
    EXPECT_EQ(TutorialSettings::GetInt("PrestigeB1"), 0) << "not after the first business was started over";

    // Changed while B1 stays open, and the panel must appear without a new entry.
    GameManager::getSceneInfo(firstSceneId, true)->PrestigeCounter = 0;
    play("until TutorialPanel/Tut7/Next 2");
    EXPECT_EQ(TutorialSettings::GetInt("PrestigeAvailable"), 1);
    // The step goes from 0 to 2 as the panel shows and to 3 with Next, where it stays on the map.
    EXPECT_EQ(TutorialSettings::GetInt("PrestigeB1"), 2);

    play("wait 0.5\ntap TutorialPanel/Tut7/Next\nwait 0.5");
    EXPECT_EQ(TutorialSettings::GetInt("PrestigeB1"), 3);
    EXPECT_TRUE(engine::findObject("TutArrowMap")->isActiveSelf());
    play(R"(until MapButton/TutArrowMap 2
            tap MapButton
            until CityMapButton/TutArrowMap2 3)");
    EXPECT_EQ(TutorialSettings::GetInt("PrestigeB1"), 3);
    EXPECT_FALSE(isVisible("MapButton/TutArrowMap"));
}

TEST_F(TutorialInvokers, AnExplanationPanelClosesByItsExitButton) {
    enter(firstSceneId);
    // Added keeps the business open beneath the panel, instead of replacing it.
    open("ExplanationClosing", engine::LoadMode::Added);
    play("until Explanation/ExitButton 1\ntap Explanation/ExitButton\nuntil-gone Explanation 2");
}

} // namespace
} // namespace game
