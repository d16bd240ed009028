/*
 * Plays the gear screens as a player would: panels are opened, buttons tapped by name, and short
 * scripts wait for a button or scene to come or go. Each test then compares what the screen shows
 * with what GearManager, GameManager, CapoManager and ShopItemsManager hold. Many tests call
 * reopen, after which only saved state is left to check. Taps in one list happen in order, and
 * later ones rely on panels that the earlier ones opened. Pack contents are random, so tests look
 * at counts and balances, not at certain cards.
 */
#include "GearTest.h"
#include "engine/base/Log.h"
#include "engine/widgets/Button.h"
#include "game/capos/collection/CapoManager.h"
#include "game/fight/fighters/CapoFighter.h"
#include "game/foundation/state/GameManager.h"
#include "game/foundation/util/VexLogger.h"
#include "game/gear/collection/GearInventoryPanelController.h"
#include "game/gear/collection/GearManager.h"
#include "game/gear/collection/LevelCalculator.h"
#include "game/gear/packs/GearCardsDisplay.h"
#include "game/shop/ShopItemsManager.h"
#include "game/story/StoryQuestManager.h"
#include "platform/video/RewardedVideos.h"

namespace game {
namespace {

class GearScreens : public GearTest {
protected:
    // The story chapter is set before the inventory opens. The first entry of the grid is looked
    // up by its name at run time, as that name is not fixed here.
    void openGearPage() {
        StoryQuestManager::chapterCounter = 3;
        openPanel("CapoInventory");
        tap({"OwnedCardGrid/" + engine::getObject("OwnedCardGrid").child(0).name(), "GearPanelButton"});
    }
};

TEST_F(GearScreens, APackBoughtForCashIsPaidAndKeptOverARestart) {
    GameManager::setCashMoney(Location::Location1, 3e21);
    openPanel("GearInventoryScene");
    tap({"NoGearPanel/Button"});
    // Without any purchase so far, the second pack is not offered.
    EXPECT_FALSE(isVisible("Pack02"));
    tap({"Pack01/PurchaseButton"});
    EXPECT_EQ(textAt("EpicNumberText"), "0.9%");
    tap({"CashButton"});
    // Read straight after the tap, without waiting for the cards to be dealt: they are owned as
    // soon as the pack is paid, so closing the game during the deal loses nothing.
    const std::size_t cards = GearManager::GetAllOwnedGearCards().size();
    EXPECT_GT(cards, 0u);

    reopen();
    EXPECT_EQ(GearManager::GetAllOwnedGearCards().size(), cards);
    EXPECT_EQ(ShopItemsManager::getGearPacks().front().amount, 1);
    // The first pack costs 1e21, so 3e21 leaves 2e21. The single purchase counted above has to be
    // saved with it, because it decides the next price.
    EXPECT_DOUBLE_EQ(GameManager::getCashMoney(Location::Location1), 2e21);
}

TEST_F(GearScreens, APackThatTheCityCashDoesNotPayLooksGreyAndItsCashPriceTakesNoTap) {
    // Half the cash price, and one short of the 500 that the pack costs in boss money.
    GameManager::setCashMoney(Location::Location1, 0.5e21);
    GameManager::setBossMoney(499);
    openPanel("GearInventoryScene");
    tap({"NoGearPanel/Button", "Pack01/PurchaseButton"});
    EXPECT_TRUE(looksGrey("CashButton"));
    EXPECT_TRUE(looksGrey("BossMoneyButton"));
    tap({"CashButton"});
    EXPECT_FALSE(isVisible("NotEnoughMoneyPanel")) << "a cash price that the city does not pay takes no tap";
    EXPECT_TRUE(GearManager::GetAllOwnedGearCards().empty());

    // The sheet stays open while the cash changes, so the button has to notice the new balance by
    // itself within a tenth of a second.
    GameManager::setCashMoney(Location::Location1, 3e21);
    wait(0.1);
    EXPECT_FALSE(looksGrey("CashButton"));
    EXPECT_TRUE(engine::getComponent<engine::Button>("CashButton").isInteractable());
}

TEST_F(GearScreens, BossMoneyCountsAsAPurchaseAndAVideoDoesNot) {
    GameManager::setBossMoney(600);
    openPanel("GearInventoryScene");
    tap({"NoGearPanel/Button", "Pack01/PurchaseButton", "BossMoneyButton"});
    play("until NextPackButton\nwait 0.5");
    tap({"NextPackButton", "Pack01/PurchaseButton", "AdButton"});
    play("until NextPackButton\nwait 0.5");
    // After the first purchase 100 of the 600 are left, too few for another 500, so this tap leads
    // to the notice and takes nothing.
    tap({"NextPackButton", "Pack01/PurchaseButton", "BossMoneyButton"});
    play("until-scene NotEnoughBossMoney");
    // Three packs were tried and one counts: neither the video nor the refused purchase raises the
    // number.
    EXPECT_EQ(ShopItemsManager::getGearPacks().front().amount, 1);
    EXPECT_EQ(GameManager::getBossMoney(), 100);
}

TEST_F(GearScreens, AFailedVideoSaysSoAndOpensNoPack) {
    VexLogger::LogLevel = 3;
    openPanel("GearInventoryScene");
    tap({"NoGearPanel/Button", "Pack01/PurchaseButton"});
    std::string lines;
    engine::log::setListener([&lines](engine::log::Level, std::string_view line) { lines += line; });
    // Has to come before the tap that starts the video. The log is gathered only around these
    // steps, and the listener is removed before its local string goes away.
    platform::videos().failNextShow();
    tap({"AdButton"});
    play("wait 2");
    engine::log::setListener({});

    EXPECT_THAT(lines, testing::HasSubstr("Video watch unsuccessfulRewarded VideoAd Show Failed for "));
    EXPECT_TRUE(GearManager::GetAllOwnedGearCards().empty());
    // The offer to watch must still be there, so that the player can try again.
    EXPECT_TRUE(isVisible("AdButton"));
}

TEST_F(GearScreens, TheOfferGivesPacksThatAreDealtAndCongratulated) {
    openPanel("GearInventoryScene");
    tap({"NoGearPanel/Button", "GearInventoryGrid/CardPackOffer/PurchaseButton"});
    // Cancelling the store's sheet must leave the offer in place; only the purchase further down
    // removes it.
    tap({"CardPack/Content/Button", "PurchaseSheet/CancelButton"});
    EXPECT_TRUE(isVisible("GearInventoryGrid/CardPackOffer"));
    tap({"CardPack/Content/Button", "PurchaseSheet/BuyButton"});
    EXPECT_FALSE(isVisible("GearInventoryGrid/CardPackOffer"));

    tap({"Epic/OpenButton"});
    // The deal has to finish before CollectButton appears, and the extra half second lets it
    // settle before the tap.
    play("until CollectButton\nwait 0.5");
    tap({"CollectButton"});
    play("wait 1");
    tap({"NextButton", "SkipButton"});
    play("until-gone SkipButton");
    tap({"NextButton"});
    // The congratulations work through this list, so it must be empty once the last one has been
    // tapped away.
    EXPECT_TRUE(LevelCalculator::upgradedCards.empty());
    EXPECT_TRUE(isVisible("ActiveGear"));
    tap({"InfoButton"});
    tap({"OkButton"});

    play("back\nuntil-gone GearPanel");
    reopen();
    // One Epic pack was opened above and none is left, while the three Rare ones are untouched.
    // Both counts are read after a restart.
    EXPECT_EQ(ShopItemsManager::epicCardPacks, 0);
    EXPECT_EQ(ShopItemsManager::rareCardPacks, 3);
}

TEST_F(GearScreens, AFullSetFinishesItsQuest) {
    // Three copies bring cards 0 to 4 far enough for stage 3 of the common weapons quest, hence
    // +3% from one tap. Card 46 is alone and completes nothing.
    for (const int id : {0, 1, 2, 3, 4, 46})
        GearManager::setNewOwnedGearCards(id, 3);
    openPanel("GearInventoryScene");
    EXPECT_TRUE(isVisible("GearQuestButton/ExclamationMark"));
    tap({"GearQuestButton", "Common/UpgradeButton"});
    EXPECT_EQ(textAt("PercentText"), "+3%");
    tap({"OutfitQuests"});
    // The outfit page has to show its own bonus, not the one just earned for weapons.
    EXPECT_EQ(textAt("PercentText"), "+0%");
    play("back\nuntil-gone GearQuestPanel");
    EXPECT_FALSE(isVisible("GearQuestButton/ExclamationMark"));

    reopen();
    EXPECT_DOUBLE_EQ(GearManager::getGearBonus(GearCard::GearCardType::Weapon), 1.03);
}

TEST_F(GearScreens, AWornCardMakesItsCapoStrongerUntilItIsTakenOff) {
    CapoManager::setPlayerCapoName("Vito");
    CapoManager::addPlayerCapoToList();
    for (const int id : {0, 17, 47, 7, 41})
        GearManager::setNewOwnedGearCards(id, 13);
    // Builds a new fighter on each call, so it sees the gear worn at that moment and fetches the
    // capo again after a restart.
    const auto firepower = [] { return CapoFighter(*CapoManager::getPlayerCapo()).firepower; };
    const double bare = firepower();

    openGearPage();
    // Both cards go into the same slot, so the second takes the place of the first: one card is
    // worn and four of the five are unused. Its factor of 12 is what multiplies the firepower.
    tap({"GearSelectionPanel01", "cardWC1/EquipPanel/EquipButton", "cardWL3/EquipPanel/EquipButton"});
    reopen();
    EXPECT_DOUBLE_EQ(firepower(), 12 * bare);
    EXPECT_EQ(GearManager::getAllUnusedGearCards().size(), 4u);

    openGearPage();
    tap({"EquipGearButton"});
    // One tap on EquipGearButton fills the slots that are still empty.
    EXPECT_EQ(CapoManager::getPlayerCapo()->gearCards.size(), 3u);
    tap({"GearSelectionPanel01"});
    tap({"GearInfoPanel/BottomNav/RemoveGearButton"});
    // The firepower falls back to its bare value as soon as the card in the first slot is gone.
    EXPECT_DOUBLE_EQ(firepower(), bare);
    tap({"GearSelectionPanel02", "ReplaceButton", "ChoseGearPanel/TopNav/ExitButton", "RightButton",
         "RemoveGearButton"});
    tap({"GearPanel/TopNav/ExitButton"});
    EXPECT_FALSE(isVisible("CapoProfilePanel"));
    reopen();
    // Cards taken off return to the unused ones. Checked after a restart, so the removals have to
    // be saved like the equipping was.
    EXPECT_EQ(GearManager::getAllUnusedGearCards().size(), 5u);
    EXPECT_TRUE(CapoManager::getPlayerCapo()->gearCards.empty());
}

TEST_F(GearScreens, OpenFromTheFightBarAndLeadToTheShop) {
    GearManager::setNewOwnedGearCards(3, 1);
    // A card is owned already, so the inventory shows its usual page and not the one for players
    // without gear.
    StoryQuestManager::chapterCounter = 4;
    openPanel("CapoInventory");
    tap({"GearInventoryButton", "AccessoryButton", "GearPanel/BottomBar/ShopButton"});
    // The shop opens over the gear screens, so going back must lead to them again. PacksButton can
    // only be tapped if it did.
    play("until-scene ShopScene\nwait 0.5\nback\nwait 0.5");
    tap({"PacksButton"});
    play("back\nuntil-gone GearInventory\nwait 0.3\nback\nuntil-gone GearPanel");
}

TEST_F(GearScreens, TheParadeAndTheTrialDealGiveNothing) {
    GearManager::setNewOwnedGearCards(3, 1);
    openPanel("GearInventoryScene");
    // The parade shows reward cards without adding any, so nothing may be left to congratulate on.
    engine::findAny<GearInventoryPanelController>()->DestroyGems();
    play("until Reward/Card\nuntil-gone CongratPanel");
    EXPECT_TRUE(LevelCalculator::upgradedCards.empty());

    // Unlike the parade and the trial deals, this pack does add cards. The number owned after it
    // is the baseline that the deals must not change.
    GearManager::TestopenLegendaryCardPack();
    play("until CollectButton");
    const std::size_t ownedAfterPack = GearManager::GetAllOwnedGearCards().size();
    EXPECT_GT(ownedAfterPack, 1u);

    // Each trial deal replaces the last, mid-deal or not; only the first is waited for.
    auto& display = *engine::findAny<GearCardsDisplay>();
    const std::vector<std::pair<void (GearCardsDisplay::*)(), std::size_t>> deals = {
        {&GearCardsDisplay::Draw10Cards, 10},
        {&GearCardsDisplay::Draw25Cards, 25},
        {&GearCardsDisplay::Draw100Cards, 100}};
    for (const auto& [draw, perType] : deals) {
        (display.*draw)();
        play("wait 0.1");
        for (const char* grid : {"Grid1605", "Grid1606", "Grid1607"}) {
            const engine::Object& cards = engine::getObject(std::string(grid) + "/Cards");
            // The exact number shows that cards of the previous deal are gone: 25 after 10, not
            // 35. It is asserted because the next line reads the first child.
            ASSERT_EQ(cards.childCount(), perType);
            EXPECT_EQ(cards.child(0).name(), "TommyGun");
        }
        if (perType == 10) play("until CollectButton");
    }
    EXPECT_EQ(GearManager::GetAllOwnedGearCards().size(), ownedAfterPack);
}

} // namespace
} // namespace game
