/*
 * Follows the arrows of the fight screen's tutorials: gear, card packs, the bullet exchange,
 * stored bullets and the first ability. The fixture marks these and the other fight tutorials as
 * done, and a test sets the one it needs back with begin. The steps are static values that are
 * also saved, so a test can reopen the hub or restart the game and see where the arrows resume.
 * follow insists on the arrow before it taps, which proves that the player was led there.
 */
#include "../fightmodes/FightModesTest.h"
#include "game/fightmodes/bullets/BulletExchange.h"
#include "game/foundation/saves/SaveLoadManager.h"
#include "game/gear/collection/GearManager.h"
#include "game/gear/packs/DraftGearsController.h"
#include "game/gear/wearing/Wardrobe.h"
#include "game/tutorials/fight/FightSystemTutorial.h"
#include "game/tutorials/fight/GearTutorials.h"
#include "game/tutorials/fight/HubTutorials.h"

namespace game {
namespace {

/// A player of the fourth chapter whose fight-screen tutorials are all done but the one a test starts.
class FightScreenTutorials : public FightModesTest {
protected:
    // Saved at once, because a restart reads the steps from the file and would otherwise bring the
    // other tutorials back.
    FightScreenTutorials() {
        FightSystemTutorial::fightTutorialState = 4;
        OpenSafeTutorial::openSafeTutorialState = 5;
        UpgradeCapoTutorial::upgradeCapoTutorialState = 6;
        EarnBulletsTutorial::earnBulletTutorialState = 4;
        GearTutorial::gearTutorialState = GearTutorial::finished;
        OpenCardPackTutorial::openGearCardPackTutorialState = OpenCardPackTutorial::finished;
        CashToBulletTutorial::bulletToCashConversionStep = CashToBulletTutorial::finished;
        FightSystemPersistency::saveToJson();
    }

    // Takes a reference to the tutorial's own static step, so the assignment changes the running
    // game, and the save makes it last over a restart.
    static void begin(int& step, int at) {
        step = at;
        FightSystemPersistency::saveToJson();
    }

    /// Waits for the arrow below `parent`, then taps `control`.
    void follow(const std::string& parent, const std::string& control, const std::string& arrow = "TutorialArrow") {
        // The path is quoted because object names may hold blanks. For the cash button it becomes
        // "CashButton/TutorialArrowParent/OpenCardPackTutorialArrow3".
        play("until \"" + parent + "/" + arrow + "\" 5\nwait 0.5");
        tap({control});
    }

    // Each tap opens the place where the next arrow appears, so the order is fixed: inventory,
    // capo, gear panel, slot, equip button.
    void followGearArrows() {
        follow("CapoInventoryButton/TutorialArrowParent", "CapoInventoryButton");
        const std::string card = "OwnedCardGrid/CapoCard[1]";
        follow(card + "/TutorialArrowParent", card);
        follow("GearPanelButton/TutorialArrowParent", "GearPanelButton");
        follow("GearSelectionPanel01/TutorialArrowParent", "GearSelectionPanel01");
        follow("EquipPanel/TutorialArrowParent", "EquipPanel/EquipButton");
        wait(0.2);
    }
};

TEST_F(FightScreenTutorials, TheFirstGearCardIsPutOnByTheArrows) {
    begin(GearTutorial::gearTutorialState, 1);
    openHub();
    EXPECT_FALSE(isVisible("CapoInventoryButton/TutorialArrowParent/TutorialArrow"));

    // Given while the hub is open: the arrow was missing a moment ago for want of a card and must
    // now come without a new entry.
    GearManager::setNewOwnedGearCards(0, 1);
    followGearArrows();
    EXPECT_EQ(GearTutorial::getGearTutorialStep(), GearTutorial::finished);
    // A card that is worn no longer counts as unused, so an empty list shows that it was really
    // put on.
    EXPECT_TRUE(GearManager::getAllUnusedGearCards().empty());
}

// Whatever screen was open when the game ended, the arrows start again at the capo inventory.
TEST_F(FightScreenTutorials, TheGearArrowsLeadOnAfterARestartAtEachStep) {
    for (int step = 2; step < GearTutorial::finished; ++step) {
        SCOPED_TRACE(step);
        // The pass before left its card on the capo. Without taking it off and giving a new one,
        // there would be nothing for the arrows to put on.
        Wardrobe::removeAll(*CapoManager::getPlayerCapo());
        GearManager::setNewOwnedGearCards(0, 1);
        GearManager::saveGearCards();
        begin(GearTutorial::gearTutorialState, step);
        reopenHub();
        followGearArrows();
        EXPECT_EQ(GearTutorial::getGearTutorialStep(), GearTutorial::finished);
    }
}

TEST_F(FightScreenTutorials, TheFirstCardPackIsBoughtByTheArrowsForNewYorkCash) {
    GameManager::setCashMoney(Location::Location1, 3e21);
    begin(OpenCardPackTutorial::openGearCardPackTutorialState, 0);
    openHub();
    follow("GearInventoryButton/TutorialArrowParent", "GearInventoryButton");
    follow("NoGearPanel/Button/TutorialArrowParent", "NoGearPanel/Button");
    // The arrow hangs below the pack, but the tap goes to the purchase button inside it.
    follow("Pack01/TutorialArrowParent", "Pack01/PurchaseButton", "OpenCardPackTutorialArrow2");
    follow("CashButton/TutorialArrowParent", "CashButton", "OpenCardPackTutorialArrow3");
    wait(0.5);

    EXPECT_EQ(OpenCardPackTutorial::getOpenCardPackTutorialStep(), OpenCardPackTutorial::finished);
    EXPECT_FALSE(GearManager::GetAllOwnedGearCards().empty());
    reopenHub();
    EXPECT_EQ(OpenCardPackTutorial::getOpenCardPackTutorialStep(), OpenCardPackTutorial::finished)
        << "the end is saved at once";
}

TEST_F(FightScreenTutorials, APackShopShutBeforeThePurchaseStartsTheCardPackArrowsOver) {
    GameManager::setCashMoney(Location::Location1, 3e21);
    // Step 2 lies behind the inventory button. A new visit to the hub starts outside the shop, so
    // the step has to fall back to 0 for the first arrow to show again.
    begin(OpenCardPackTutorial::openGearCardPackTutorialState, 2);
    reopenHub();
    EXPECT_EQ(OpenCardPackTutorial::getOpenCardPackTutorialStep(), 0);
    follow("GearInventoryButton/TutorialArrowParent", "GearInventoryButton");
}

TEST_F(FightScreenTutorials, NewYorkCashIsExchangedForBulletsByTheArrows) {
    GameManager::setCashMoney(Location::Location1, 20000);
    begin(CashToBulletTutorial::bulletToCashConversionStep, 0);
    openHub();
    wait(2);
    follow("ExchangeButton/TutArrowParent", "BulletGainPanel/ExchangeButton");
    play("until \"NYBullet/Button/TutArrowParent/TutorialArrow\" 5\nwait 0.5");
    tap({"NYBullet/Button"});
    wait(1.5);
    EXPECT_EQ(CashToBulletTutorial::GetTutStep(), CashToBulletTutorial::finished);
    // One exchange raises New York's stage from 0 to 1, which shows that the last tap bought
    // bullets and did not just end the tutorial.
    EXPECT_EQ(BulletExchange::GetStageForLcoation(Location::Location1), 1);
    EXPECT_FALSE(isVisible("ExchangeButton/TutArrowParent/TutorialArrow"));
}

TEST_F(FightScreenTutorials, TheExchangeArrowsLeadOnAfterARestartAtEachStep) {
    GameManager::setCashMoney(Location::Location1, 40000);
    for (const int step : {2, 3}) {
        SCOPED_TRACE(step);
        begin(CashToBulletTutorial::bulletToCashConversionStep, step);
        reopenHub();
        follow("ExchangeButton/TutArrowParent", "BulletGainPanel/ExchangeButton");
        // Leaving the shop without an exchange must bring the arrow back to the hub's button,
        // hence the same follow again.
        tap({"BulletShop/ExitButton"});
        follow("ExchangeButton/TutArrowParent", "BulletGainPanel/ExchangeButton");
        follow("NYBullet/Button/TutArrowParent", "NYBullet/Button");
        wait(1.5);
        EXPECT_EQ(CashToBulletTutorial::GetTutStep(), CashToBulletTutorial::finished);
        // The call returns a reference, so this undoes the exchange for the next pass. The save is
        // needed because that pass reloads the game.
        BulletExchange::GetStageForLcoation(Location::Location1) = 0;
        SaveLoadManager::Save(true);
    }
}

TEST_F(FightScreenTutorials, TheExchangeWaitsWhileARareSafeIsToBeOpened) {
    GameManager::setCashMoney(Location::Location1, 20000);
    ShopItemsManager::addSafe(SafeRarityTypes::RareSafe, 1);
    ShopItemsManager::SaveShopItemsToJSON();
    begin(CashToBulletTutorial::bulletToCashConversionStep, 0);
    openHub();
    wait(2);
    // The step moves from 0 to 1 while the arrow stays away: the tutorial has begun but holds back
    // for the safe.
    EXPECT_EQ(CashToBulletTutorial::GetTutStep(), 1);
    EXPECT_FALSE(isVisible("ExchangeButton/TutArrowParent/TutorialArrow"));
}

// The stored bullets are shown from the fight hub's card to their panel's button, also after a restart at either
// step, and a panel shut too early points at the card again.
TEST_F(FightScreenTutorials, TheStoredBulletsAreTakenByTheArrowsAfterARestartAtEachStep) {
    for (const int step : {2, 3}) {
        SCOPED_TRACE(step);
        begin(EarnBulletsTutorial::earnBulletTutorialState, step);
        restart();
        // The crew fills the store while the game is closed.
        play("clock +7200");
        // The clock has to move between the restart and the opening of the scene, so the two are
        // done apart here. The 7200 seconds are two hours of filling.
        open("FightSystemScene");
        wait(1);
        // With an empty store there would be nothing to collect, and the missing arrow would hide
        // the real cause.
        ASSERT_GT(BulletManager::bulletsStored, 0);
        follow("BulletGainPanel/CollectButton/TutArrowParent", "BulletGainPanel/CollectButton");
        // Shuts the panel before the bullets are taken, so the arrow has to return to the card.
        tap({"WelcomeBackRewardPanel/ExitButton"});
        follow("BulletGainPanel/CollectButton/TutArrowParent", "BulletGainPanel/CollectButton");
        follow("WelcomeBackRewardPanel/Panel/CollectButton/TutorialArrowParent",
               "WelcomeBackRewardPanel/Panel/CollectButton");
        wait(0.5);
        EXPECT_EQ(EarnBulletsTutorial::getEarnBulletTutorialStep(), 4);
    }
}

// The lesson of the first ability waits for an ability that can be fired. A squad without one fights on.
TEST_F(FightScreenTutorials, TheFirstAbilityLessonDoesNotHoldASquadWithoutAbilities) {
    TutorialSettings::SetInt(firstSceneId, 29);
    begin(FightSystemTutorial::fightTutorialState, 3);
    setLevels(strongLevel - 10);
    // Comes after setLevels, so that this capo stands at strongLevel and not at the ten levels
    // less passed there.
    CapoCatalogue::find("Bowler Bob")->level = strongLevel;
    CapoManager::updatedSavedCapoList();
    openHub();
    tap({"FightPanel/FightButton", "StartFightPanel/Content/FightButton", "SquadCard[1]/Button", "StartButton"});
    play("until VictoryLoopPanel 200");
    // The step stays at 3, so the lesson is still to come, and the fight has reached its end
    // without it.
    EXPECT_EQ(FightSystemTutorial::getTutorialStep(), 3);
    EXPECT_FALSE(isVisible("DarkImage"));
}

} // namespace
} // namespace game
