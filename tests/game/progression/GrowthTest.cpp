/*
 * Checks the lasting ways in which a business earns more: prestige, won in a fight, and skills,
 * learned for points in the tree. Earnings are compared as a ratio of two throughput() readings,
 * so no test depends on the absolute income of a floor. The fixture's steps build on each other:
 * openPrestigePanel() leaves open the panel whose button winPrestigeFight() taps, and openTree()
 * first reaches the chapter that makes the tree available. Other tests cover paying for points and
 * resets, and restart the game to see what was saved.
 */
#include "ProgressionTest.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/PagesAhead.h"
#include "engine/graphics/render/Texture.h"
#include "game/idle/IdleManager.h"
#include "game/progression/skills/SkillTreeManager.h"

namespace game {
namespace {

class Growth : public ProgressionTest {
protected:
    // Unlocks the floor in memory, without paying, and lets a moment pass before its income is
    // read.
    void openFirstFloor() {
        IdleManager::current()->floorState(-1).unlocked = true;
        wait(0.1);
    }

    // Reads the floor that openFirstFloor() unlocks. Leaving boosts out keeps the ratio of two
    // readings to the factors under test.
    static double throughput() { return IdleManager::current()->CalculateFloorIdleCashWithoutBoosts(-1); }

    /// The story asks the first business for that prestige step. The other slot asks the second business for its first
    /// prestige, and since it stands higher it is the one that a won fight reports to.
    static void askForPrestige(int step) {
        const auto prestige = [](int number, std::string scene) {
            return QuestTask{.amountNeeded = 1,
                             .taskType = TaskType::UPGRADE_LOCATION,
                             .specialIndicator = number,
                             .scene = std::move(scene)};
        };
        StoryQuestManager::activeStoryQuests = {{.questTask = prestige(step, "A1")},
                                                {.positionInActiveQuests = 1, .questTask = prestige(1, "B1")}};
        // Without this save the next scene load would bring back the quests that the file held
        // before.
        StoryQuestManager::saveQuestsToJson();
    }

    /// The slot is read again from the story's file whenever a scene loads.
    static double askedPrestigeDone() { return StoryQuestManager::activeStoryQuests.at(0).questTask.currentAmount; }

    void openPrestigePanel() {
        goTo("MapScene");
        tap({"CityTypeButton", "CityView/A1"});
    }

    /// From the open prestige panel back to the business.
    void winPrestigeFight() {
        tap({"PrestigePanel/FightButton"});
        arriveIn("FightSystemScene");
        fightUntil("TerritoryWonPanel");
        tap({"CollectButton"});
        arriveIn("Scene_A1");
    }

    void openTree() {
        reachChapter(5);
        goTo("QuarterScene");
        tap({"QuarterMaster/SkillTree"});
    }
};

TEST_F(Growth, AWonPrestigeFightStartsTheBusinessAfreshWithAHigherFactor) {
    openFirstFloor();
    const double before = throughput();
    IdleManager::current()->elevatorIdle.idleLevel = 5;

    openPrestigePanel();
    EXPECT_EQ(textAt("Faktor1"), "1x");
    EXPECT_EQ(textAt("Faktor2"), "4x");
    winPrestigeFight();

    EXPECT_EQ(GameManager::getSceneInfo("A1")->PrestigeCounter, 1);
    // The business has started afresh, so its floor must be opened again to be comparable. The
    // factor went from 1x to 4x, hence a ratio of 4.
    openFirstFloor();
    EXPECT_NEAR(throughput() / before, 4, 1e-4);
}

TEST_F(Growth, APrestigeTaskIsDoneOnceTheBusinessHasReachedItsStep) {
    // Strong enough for the second fight too.
    CapoManager::getPlayerCapo()->level = 200;
    CapoManager::updatedSavedCapoList();
    askForPrestige(2);

    openPrestigePanel();
    winPrestigeFight();
    EXPECT_EQ(GameManager::getSceneInfo("A1")->PrestigeCounter, 1);
    // The counter stands at 1 and the task asks for step 2, so nothing is credited yet. The amount
    // counts the finished task, not the steps on the way: it goes from 0 to 1 with the second win.
    EXPECT_EQ(askedPrestigeDone(), 0);

    openPrestigePanel();
    winPrestigeFight();
    EXPECT_EQ(GameManager::getSceneInfo("A1")->PrestigeCounter, 2);
    EXPECT_EQ(askedPrestigeDone(), 1);

    // The player may go past a step before the story asks for it.
    askForPrestige(1);
    // No fight follows the new task. Leaving the business and loading it again must be enough, as
    // its counter of 2 is already past step 1.
    goTo("MapScene");
    goTo("Scene_A1");
    EXPECT_EQ(askedPrestigeDone(), 1);
}

TEST_F(Growth, ASkillRaisesTheCashRateOutlastsARestartAndCanBeReset) {
    openFirstFloor();
    const double before = throughput();
    GameManager::setCashMoney(Location::Location1, 3e18);
    GameManager::setBossMoney(100);
    openTree();
    GameManager::getSceneInfo("A1")->IdleCash = 100;
    // The first tap on ButtonCost finds too few points and brings the offer, BuyButtonCash buys
    // them, and the second tap learns the skill. About 2.43e18 of the 3e18 is spent.
    tap({"ButtonCost", "BuyButtonCash", "ButtonCost", "Anywhere"});
    EXPECT_NEAR(GameManager::getCashMoney(Location::Location1) / 5.7275e17, 1, 1e-3);
    // The skill's factor of 1.4 also applies to the cash already waiting in the business: 100
    // becomes 140.
    EXPECT_NEAR(GameManager::getSceneInfo("A1")->IdleCash, 140, 1e-3);

    restart();
    open("Scene_A1");
    EXPECT_NEAR(throughput() / before, 1.4, 1e-4);

    openTree();
    tap({"Top/Reset", "NewYorkPanel/BuyButton", "ResetConfirm/BuyButton"});
    // The reset hands back the 10 points that the skill took and costs the whole 100 boss money.
    EXPECT_EQ(textAt("RedSkillpoints/Text"), "10");
    EXPECT_EQ(GameManager::getBossMoney(), 0);
}

TEST_F(Growth, TheTreeAsksForThePicturesOfAllItsCardsAsItIsAskedToOpen) {
    reachChapter(5);
    goTo("QuarterScene");
    // Empties the list of pages asked for so far, so that the later take() returns just what the
    // tap on the tree caused.
    engine::pagesAhead().take();
    tap({"QuarterMaster/SkillTree"});
    const std::vector<std::string> asked = engine::pagesAhead().take();
    for (const auto& [card, skill] : SkillTreeManager::skills()) {
        const std::string page = engine::getComponent<engine::Image>(card + "/Icon").sprite().texture()->key();
        // Cards may share a page, so the count must be exactly one: zero would leave a picture
        // unasked for, two would ask for the same page again.
        EXPECT_EQ(std::ranges::count(asked, page), 1) << card << " on " << page;
    }
}

TEST_F(Growth, APaidResetIsCompletedWhenTheGameClosesOnIt) {
    GameManager::setBossMoney(100);
    openTree();
    for (int level = 0; level < 10; ++level)
        SkillTreeManager::incrementLevel("01Card01");
    tap({"Top/Reset", "NewYorkPanel/BuyButton"});
    play("tap ResetConfirm/BuyButton");
    // The game restarts straight after the confirming tap, with nothing checked in between. Both
    // the returned points and the payment must still be found afterwards.
    restart();
    open("QuarterScene");
    EXPECT_EQ(SkillTreeManager::getSkillpoints(SkillColors::Red), 68);
    EXPECT_EQ(GameManager::getBossMoney(), 0);
}

TEST_F(Growth, AResetThatTheBossMoneyDoesNotPayLooksGreyAndItsTapSaysWhatIsMissing) {
    GameManager::setBossMoney(0);
    openTree();
    SkillTreeManager::incrementLevel("01Card01");
    tap({"Top/Reset"});
    EXPECT_TRUE(looksGrey("NewYorkPanel/BuyButton"));
    // Grey buttons still take taps: this one leads on to the confirmation, and the grey one there
    // opens the message instead of resetting, so the card keeps its level.
    tap({"NewYorkPanel/BuyButton"});
    EXPECT_TRUE(looksGrey("ResetConfirm/BuyButton"));
    tap({"ResetConfirm/BuyButton"});
    EXPECT_TRUE(isOpen("MessageScene"));
    EXPECT_EQ(SkillTreeManager::skills().at("01Card01").level, 1);
}

TEST_F(Growth, PointsBoughtInTheShopReachTheTreeAndAreSavedOnQuit) {
    GameManager::setBossMoney(200);
    openTree();
    tap({"RedSkillpoints", "BottomNav/Skillpoints", "NewYorkSkillPoint/ButtonBossMoney", "Content/Button"});
    // The game restarts right after the purchase, before the test goes back to the tree, so
    // quitting itself has to keep the new point.
    restart();
    open("QuarterScene");
    EXPECT_EQ(SkillTreeManager::getSkillpoints(SkillColors::Red), 1);
    EXPECT_EQ(GameManager::getBossMoney(), 0);
}

TEST_F(Growth, LearnLooksGreyUntilTheLaneHoldsThePointsAndThenOffersWhatIsMissing) {
    openTree();
    SkillTreeManager::setSkillpoints(SkillColors::Red, 0);
    wait(0.1);
    EXPECT_TRUE(looksGrey("ButtonCost")) << "no points";
    tap({"ButtonCost"});
    EXPECT_TRUE(isVisible("NotEnoughSkillpoints/BuyButtonCash"));
    play("back\nwait 0.5");

    const int needed = SkillTreeManager::skills().at("01Card01").getSkillPointsNeeded();
    // Tests both sides of the limit: one point less than needed is grey, exactly the needed number
    // is not.
    SkillTreeManager::setSkillpoints(SkillColors::Red, needed - 1);
    wait(0.1);
    EXPECT_TRUE(looksGrey("ButtonCost")) << "a point short";
    SkillTreeManager::setSkillpoints(SkillColors::Red, needed);
    wait(0.1);
    EXPECT_FALSE(looksGrey("ButtonCost")) << "exactly the card's points";
    tap({"01Card02"});
    EXPECT_TRUE(looksGrey("ButtonCost")) << "a card still locked, whatever the lane holds";
}

TEST_F(Growth, NothingIsLearnedOutOfOrderOrWithoutPaying) {
    openTree();
    SkillTreeManager::setSkillpoints(SkillColors::Red, 10);
    // Ten points are in hand, so the message can only come from the order of the cards.
    tap({"01Card02", "ButtonCost"});
    EXPECT_TRUE(isOpen("MessageScene"));
    play("back\nwait 0.5");
    tap({"02Card01", "ButtonCost", "BuyButtonBossmoney"});
    EXPECT_TRUE(isOpen("MessageScene"));
    // Ten red points are still held, yet this expects 0: it does not count points in hand.
    EXPECT_EQ(SkillTreeManager::getSkillpointsInLane(SkillColors::Red), 0);
    EXPECT_EQ(SkillTreeManager::getSkillpointsBought(SkillColors::Blue), 0);
}

} // namespace
} // namespace game
