/*
 * Drives the capo list, the profile and the windows behind it by taps, then compares the texts
 * shown with the capos and bullets in memory. Capos are owned before the inventory opens, because
 * cards are tapped by their position and one more capo could move them. Where a result has to
 * last, the test restarts the game and reads it again.
 */
#include "CapoTest.h"
#include "drive/Sight.h"
#include "engine/graphics/Image.h"
#include "game/capos/profile/CapoProfilePanelController.h"
#include "game/fightmodes/bullets/BulletManager.h"
#include "support/Pages.h"

namespace game {
namespace {

using Profile = CapoTest;

/// The tint of a step button: white when it is chosen, grey otherwise.
bool isLit(std::string_view button) {
    // A default-built Color is the untinted white, and the comparison is exact, so the slightest
    // tint counts as not chosen.
    return drive::theOneSeenAt(button).object->get<engine::Image>().color() == engine::Color{};
}

TEST_F(Profile, CaposStandByRankAndPagingGoesRound) {
    own("Smoky")->level = 20;
    own("Evil Enzo");
    own("Gino");
    openInventory();
    EXPECT_EQ(textAt("CapoAmount/AmountText"), "4/32");

    // The order is Vito, Gino, Evil Enzo, Smoky: rarity goes before level, or Smoky at level 20
    // would not be last. Two steps right from Enzo therefore pass the end and reach Vito, and one
    // step left goes back to Smoky.
    tap({"OwnedCardGrid/CapoCard[3]"});
    EXPECT_EQ(textAt("TopNav/NameText"), "Evil Enzo");
    tap({"SwipeRightButton", "SwipeRightButton"});
    EXPECT_EQ(textAt("TopNav/NameText"), "Vito");
    tap({"SwipeLeftButton"});
    EXPECT_EQ(textAt("TopNav/NameText"), "Smoky");

    play("back\nwait 0.5");
    EXPECT_FALSE(CapoProfilePanelController::capoProfilePanelOpen);
    tap({"NotOwnedCardGrid/CapoCard[1]"});
    EXPECT_EQ(textAt("TopNav/NameText"), "Tanabe Ryusei");
    // A capo that is not owned has nothing to upgrade or equip, and paging stays among the owned
    // ones.
    EXPECT_FALSE(isVisible("UpgradeButton") || isVisible("SwipeLeftButton") || isVisible("GearPanelButton"));
}

TEST_F(Profile, MaxBuysWhatTheBulletsPayForAndNoMore) {
    // The first three levels cost 10, 11 and 12, so these 33 bullets take a capo from level 1
    // exactly to 4.
    BulletManager::bullets = 10 + 11 + 12;
    openInventory();
    tap({"OwnedCardGrid/CapoCard[1]", "MaxButton"});
    EXPECT_EQ(textAt("BottomNav/LevelPanel/Text"), "+3");
    tap({"BottomNav/UpgradeButton"});
    EXPECT_EQ(textAt("LevelPanel/LevelText"), "4/100");
    // No bullets are left, so this tap must change nothing; the level read after the restart is
    // still 4.
    tap({"BottomNav/UpgradeButton"});

    reopen();
    EXPECT_EQ(CapoManager::getPlayerCapo()->level, 4);
    EXPECT_EQ(BulletManager::bullets, 0);
}

TEST_F(Profile, ALevelThatTheBulletsDoNotPayLooksGreyAndItsTapOffersMore) {
    BulletManager::bullets = 9;
    openInventory();
    tap({"OwnedCardGrid/CapoCard[1]", "x1Button"});
    EXPECT_EQ(textAt("BottomNav/UpgradeButton/CostText"), "10");
    EXPECT_TRUE(looksGrey("BottomNav/UpgradeButton"));
    tap({"BottomNav/UpgradeButton"});
    EXPECT_TRUE(isVisible("NotEnoughBulletsPanel(Clone)"));
    EXPECT_EQ(CapoManager::getPlayerCapo()->level, 1);

    tap({"NotEnoughBulletsPanel(Clone)/ExitButton"});
    BulletManager::bullets = 10;
    // The page stays open, so the button has to notice the tenth bullet by itself.
    wait(0.1);
    EXPECT_FALSE(looksGrey("BottomNav/UpgradeButton"));
}

TEST_F(Profile, NoStepPassesTheMaximumUntilAStarRaisesIt) {
    const CapoPtr smoky = own("Smoky", 1);
    smoky->level = 19;
    BulletManager::bullets = 1e6;
    openInventory();
    // Ten levels from 19 would end at 29, past the maximum of 20. The step is refused whole, not
    // cut down to the one level that would fit, and x10 stays chosen.
    tap({"OwnedCardGrid/CapoCard[2]", "x10Button", "BottomNav/UpgradeButton"});
    EXPECT_EQ(smoky->level, 19);
    EXPECT_EQ(std::tuple(isLit("x1Button"), isLit("x10Button"), isLit("MaxButton")), std::tuple(false, true, false));
    // The first upgrade reaches 20 and the second finds no level left to buy.
    tap({"x1Button", "BottomNav/UpgradeButton", "BottomNav/UpgradeButton"});
    EXPECT_EQ(textAt("CostText"), "-");
    EXPECT_TRUE(isVisible("MaxPanel"));

    // The single spare card pays for Smoky's only star, which raises the maximum from 20 to 40 and
    // leaves no further star to offer.
    tap({"Capo/UpgradeButton", "SelectCapoPanel/Scroll View/Viewport/Content/CapoCard", "UpgradePanel/UpgradeButton"});
    EXPECT_EQ(textAt("LevelPanel/LevelText"), "20/40");
    EXPECT_FALSE(isVisible("MaxPanel") || isVisible("Capo/UpgradeButton"));
    tap({"BottomNav/UpgradeButton"});

    reopen();
    const Capo& loaded = *capo("Smoky");
    EXPECT_EQ(std::tuple(loaded.level, loaded.starLevel, loaded.amount), std::tuple(21, 1, 0));
}

TEST_F(Profile, LeavingTheStarWindowForgetsThePicks) {
    const CapoPtr enzo = own("Evil Enzo", 4);
    constexpr auto candidate = "SelectCapoPanel/Scroll View/Viewport/Content/CapoCard";
    openInventory();
    tap({"OwnedCardGrid/CapoCard[1]", "Capo/UpgradeButton", candidate, candidate, candidate});
    play("back\nwait 0.5");
    // The star asks for four cards. Had the three earlier picks been kept, this one would complete
    // them and the upgrade would go through.
    tap({"Capo/UpgradeButton", candidate, "UpgradePanel/UpgradeButton"});
    EXPECT_EQ(enzo->amount, 4);

    // Three more picks join the one still chosen, and now all four spare cards are spent.
    tap({candidate, candidate, candidate, "UpgradePanel/UpgradeButton"});
    EXPECT_EQ(enzo->amount, 0);
    EXPECT_EQ(CapoManager::getPlayerCapo()->starLevel, 1);
}

TEST_F(Profile, AnAbilitysNewLevelIsAnnouncedAndOutlastsARestart) {
    own("Danny Dynamite")->level = 49;
    BulletManager::bullets = 1e6;
    openInventory();
    // One level takes this capo from 49 to 50, where its ability goes from level 1 to 2.
    tap({"OwnedCardGrid/CapoCard[2]", "BottomNav/UpgradeButton"});
    EXPECT_EQ(textAt("SkillLevelUpPanel/Skill/LevelText"), "Lv.1");
    EXPECT_EQ(textAt("SkillLevelUpPanel/SkillUpgrade/LevelText"), "Lv.2");

    reopen();
    openInventory();
    tap({"OwnedCardGrid/CapoCard[2]", "FirstSkill"});
    EXPECT_EQ(textAt("ActiveSkillInfoPanel/Skill/LevelText"), "Lv.2");
    EXPECT_TRUE(textAt("Skill/SkillInfoText").ends_with("to 4 of your enemies."));
    EXPECT_TRUE(textAt("SkillUpgrade/SkillInfoText").ends_with("to 5 of your enemies."));
}

TEST_F(Profile, AStrongCaposAbilityWritesWhatItDealsInTheShortForm) {
    own("Tanabe Ryusei")->level = 300;
    openInventory();
    tap({"OwnedCardGrid/CapoCard[2]", "FirstSkill"});
    ASSERT_EQ(textAt("ActiveSkillInfoPanel/SkillNameText"), "Finishing Shot");
    // MatchesRegex has to match the whole text, hence the open end. The letter after the number is
    // required, so a damage figure written out in full would fail.
    EXPECT_THAT(textAt("Skill/SkillInfoText"), testing::MatchesRegex("Deals [0-9.]+[KMBT] damage to the enemy .*"));
    EXPECT_THAT(textAt("SkillUpgrade/SkillInfoText"), testing::MatchesRegex("Deals [0-9.]+[KMBT] damage .*"));
}

TEST_F(Profile, TheExchangeTakesTheCardsWithTheGrant) {
    own("Smoky", 2);
    own("Evil Enzo", 5);
    const int cardsBefore = cardsHeld();
    openInventory();
    // No target is chosen yet, so the tapped spare card does not count and the bar has no goal.
    tap({"TopNav/ExchangeButton", "SpareCard[1]"});
    EXPECT_EQ(textAt("LoadingBar/Text"), "0/0");

    // Smoky has only two spare cards, so the third tap adds nothing; taking one back leaves 1
    // point.
    tap({"Targets/CapoCard[1]", "SpareCard[1]", "SpareCard[1]", "SpareCard[1]", "SpareCard[1]/RemoveButton"});
    EXPECT_EQ(textAt("LoadingBar/Text"), "1/20");
    // An Enzo card is worth 10 points: 1 + 10 + 10 = 21. The goal of 20 is then reached, so the
    // third tap adds no card although Enzo has more to spare.
    tap({"SpareCard[2]", "SpareCard[2]", "SpareCard[2]"});
    EXPECT_EQ(textAt("LoadingBar/Text"), "21/20");
    tap({"ExchangePanel/ExchangeButton", "ExchangeOverviewPanel/ExchangeButton", "SuccessPanel/ClaimButton"});
    EXPECT_TRUE(isVisible("SuccessPanel")) << "a quick second tap claims what the player has not seen";
    const std::string received = textAt("SuccessPanel/NameText");

    // The capo was never claimed, yet the restart must find it owned and the three cards gone.
    reopen();
    EXPECT_EQ(capo(received)->capoRarityType, Rarity::Epic);
    EXPECT_TRUE(CapoManager::CheckIfCapoAlreadyOwned(*capo(received)));
    // Vito, Smoky with 2 spares and Enzo with 5 make 10 cards before and 8 after. A new capo and a
    // repeat both count as one card, so the sum does not depend on which epic came.
    EXPECT_EQ(cardsHeld(), cardsBefore - 3 + 1);
}

// The capos' list and a capo's profile open from the fight hub at the end of the first hour: each icon that they show,
// at once or later, is drawn from the page of everyday icons, so that neither holds the icons' whole page beside the
// portraits' pages that the list holds.
TEST_F(Profile, EveryIconOfTheListAndTheProfileComesFromThePageOfEverydayIcons) {
    openInventory();
    tap({"OwnedCardGrid/CapoCard[1]"});
    const std::string everyday = support::everydayIconsPage();
    const std::set<std::string> icons = support::iconsDrawnBelow(engine::scenes().find("CapoInventory")->holder());
    // Without this check an empty set would pass the loop below unnoticed.
    EXPECT_THAT(icons, testing::IsSupersetOf({"icons/swap", "icons/health", "icons/firepower"}));
    for (const std::string& icon : icons)
        EXPECT_EQ(support::pageOf(icon), everyday) << icon;
}

} // namespace
} // namespace game
