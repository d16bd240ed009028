/*
 * Tests the gear rules without any screen: the card table, levelling by copies, damaged saves,
 * pack odds, quests and pack prices. Copies enter through GearManager, either by
 * setNewOwnedGearCards or by addPack, and are turned into levels at once; quests then read the
 * levels of the owned cards and give the bonus. References to quests are kept across calls, so
 * that the stage can be read after an upgrade. Tests that call reopen check what came back from
 * the save file.
 */
#include "GearTest.h"
#include "game/fight/gear/GearAbility.h"
#include "game/foundation/saves/SaveFiles.h"
#include "game/gear/cards/GearLooks.h"
#include "game/gear/collection/GearData.h"
#include "game/gear/collection/GearManager.h"
#include "game/gear/collection/GearSaveData.h"
#include "game/gear/packs/DraftGearsController.h"
#include "game/gear/packs/GearPack.h"
#include "platform/files/Preferences.h"

namespace game {
namespace {

using GearRules = GearTest;
using Rarity = GearCard::Rarity;
using Type = GearCard::GearCardType;

// Works backwards from a card's level to the copies it took. The level drops before the body runs,
// so a card at level 3 is asked for its costs at levels 2, 1 and 0. With 2 copies left over and 6
// spent, that gives 8. The card is passed by value, so the owned one keeps its level.
int copiesEverReceived(GearCard card) {
    int copies = card.amount;
    while (card.level-- > 0)
        copies += card.GetCardsNeededToUpgrade();
    return copies;
}

TEST_F(GearRules, EveryCardHasItsOwnPictureAndName) {
    std::set<std::string> seen;
    for (const GearCard& card : GearData::GetAllGearCards()) {
        // Pictures and names go into one set, so 60 cards must leave 120 different strings. Two
        // cards sharing either would make it smaller.
        seen.insert({GearLooks::getGearSprite(card.id).address(), GearLooks::getLocalizedName(card)});
        EXPECT_EQ(GearLooks::getGearAbilityDescription(card).empty(), card.gearCardRarity != Rarity::Legendary);
    }
    EXPECT_EQ(seen.size(), 120u);
    EXPECT_EQ(GearData::getBaseGearCardById(23)->cardName, "cardSR4");
    EXPECT_EQ(GearData::getBaseGearCardById(50)->gearAbility->gearAbilityType,
              GearAbility::GearAbilityType::ShieldAllCapos);
    const auto abilities = GearData::GetGearPassiveEffects();
    ASSERT_EQ(abilities.size(), 15u);
    EXPECT_EQ(abilities[5], GearData::getBaseGearCardById(55)->gearAbility) << "rows 5 to 9 are the accessories'";
    EXPECT_EQ(abilities[13]->gearAbilityType, GearAbility::GearAbilityType::HealCapos);
}

TEST_F(GearRules, CopiesAddUpAndPileUpAtTheLastLevel) {
    // Rows for the same id build on each other: card 0 gets 8 copies, then 2 more, which together
    // pay for level 4. Card 1 gets none and is still owned, at level 0. Card 45 is at its last
    // level after 13 copies, so the next 9 stay as amount; card 30 spends 106 of its 500 and keeps
    // 394.
    const struct {
        int id, copies, level, amount;
    } deliveries[] = {{0, 8, 3, 2}, {0, 2, 4, 0}, {1, 0, 0, 0}, {30, 500, 9, 394}, {45, 13, 4, 0}, {45, 9, 4, 9}};
    for (const auto& [id, copies, level, amount] : deliveries) {
        GearManager::setNewOwnedGearCards(id, copies);
        const GearCardPtr card = GearManager::getCardfromOwnedList(id);
        EXPECT_EQ(std::pair(card->level, card->amount), std::pair(level, amount)) << id;
    }
    EXPECT_DOUBLE_EQ(GearManager::getCardfromOwnedList(45)->getGearCardFactor(), 12);
    EXPECT_NEAR(GearManager::getCardfromOwnedList(1)->getGearCardFactor(), 1.03271, 1e-5);
}

TEST_F(GearRules, AFileWithAnUnknownOrADoubledCardIsDamagedAndAnUnknownDeliveryAddsNothing) {
    // One bad entry spoils the whole file: card 7 is valid in the first list, yet nothing is
    // loaded. Two entries for one card are refused as well, instead of one winning over the other.
    const std::vector<std::vector<GearSaveCardData>> files{{{.id = 60}, {.id = 7, .level = 2}},
                                                           {{.id = 7}, {.id = 7, .level = 2}}};
    for (const std::vector<GearSaveCardData>& cards : files) {
        SaveFiles::SaveToJSon(FileType::GearCards, GearSaveData{.gearSaveCardList = cards});
        reopen();
        EXPECT_TRUE(GearManager::GetAllOwnedGearCards().empty());
        EXPECT_EQ(SaveFiles::takeUntoldTrouble(), std::optional<std::string>("SaveFileDamaged"));
    }
    GearManager::setNewOwnedGearCards(-1, 3);
    EXPECT_TRUE(GearManager::GetAllOwnedGearCards().empty());
}

TEST_F(GearRules, DraftsFollowTheOddsAndAlwaysHoldTheirOwnRarity) {
    constexpr int packs = 400;
    std::map<Rarity, double> copies;
    for (int pack = 0; pack < packs; ++pack) {
        for (const GearCard& card : DraftGearsController::draftGearCards(Rarity::Epic))
            copies[card.gearCardRarity] += card.amount;
        // A share of the odds alone could leave a pack without its own rarity, so each Rare pack
        // is checked for at least one Rare card.
        EXPECT_GT(std::ranges::count(DraftGearsController::draftGearCards(Rarity::Rare), Rarity::Rare,
                                     &GearCard::gearCardRarity),
                  0);
    }
    for (const auto& [rarity, share] :
         {std::pair{Rarity::Common, 0.5}, {Rarity::Rare, 0.3}, {Rarity::Epic, 0.19}, {Rarity::Legendary, 0.01}}) {
        // Shares are counted in copies, and an Epic pack holds 51, so 400 packs give 20400. The
        // tolerance shrinks with the share: about 0.014 for Common, but only 0.002 for Legendary,
        // where 0.014 would let a share of zero pass.
        EXPECT_NEAR(copies[rarity] / (51 * packs), share, 0.02 * std::sqrt(share));
    }
    // The upper bound belongs to the lower rarity: 900 is still Common.
    EXPECT_EQ(DraftGearsController::getRarityFromValue(Rarity::Common, 900), Rarity::Common);
    EXPECT_EQ(DraftGearsController::getRarityFromValue(Rarity::Common, 901), Rarity::Rare);
}

TEST_F(GearRules, BadLuckReplacesTheLeastEntry) {
    // Ids follow the position in the list. Of two entries tied for the least, the later one goes
    // for 3, 2, 2 and the earlier one for 2, 1, 1, so do not count on a fixed rule for ties.
    for (const auto& [amounts, removed] : {std::pair{std::vector{3, 2, 2}, 2}, {{2, 1, 1}, 1}}) {
        std::vector<GearCard> cards{{.id = 15, .gearCardRarity = Rarity::Rare, .amount = 1}};
        for (int id = 0; const int amount : amounts)
            cards.push_back({.id = id++, .amount = amount});
        DraftGearsController::reduceBadLuck(Rarity::Legendary, cards);
        EXPECT_EQ(std::ranges::count(cards, removed, &GearCard::id), 0);
        // The replaced entry makes room for exactly one card of the promised rarity.
        EXPECT_EQ(std::ranges::count(cards, Rarity::Legendary, &GearCard::gearCardRarity), 1);
    }
}

TEST_F(GearRules, NoCopyIsLostOrCountedTwice) {
    platform::preferences().setInt(DraftGearsController::firstPackKey, 1);
    EXPECT_EQ(GearManager::addPack(Rarity::Common).size(), 12u);

    int drawn = 0;
    for (int pack = 0; pack < 40; ++pack) {
        // The remainder runs through the four rarities in turn, ten packs of each.
        for (const auto& entry : GearManager::addPack(static_cast<Rarity>(pack % 4)))
            drawn += entry.copies;
    }
    reopen();
    int held = 0;
    for (const GearCardPtr& card : GearManager::GetAllOwnedGearCards())
        held += copiesEverReceived(*card);
    // Keeps the comparison below from passing on two sums that are both close to nothing. Copies
    // beyond a card's last level stay in its amount, so they are part of the held sum too.
    EXPECT_GT(drawn, 1500);
    EXPECT_EQ(held, drawn);
}

TEST_F(GearRules, TheBestOfAllQuestGoesByTheTableAndEndsAtFifteen) {
    const GearQuest& quest = GearManager::GetAllGearQuests().at(4);
    EXPECT_FALSE(BonusCalculaterGearQuest::checkIfQuestsUpgradeable(quest, GearManager::GetAllOwnedGearCards()));
    // 5000 copies take each card to its last level. A single upgrade call then climbs through all
    // the stages that the cards allow, not just one.
    for (const int id : {0, 1, 2, 3, 4, 15, 30, 45})
        GearManager::setNewOwnedGearCards(id, 5000);
    GearManager::upgradeGearQuest(quest);
    EXPECT_EQ(quest.stage, 15);
    EXPECT_FALSE(BonusCalculaterGearQuest::checkIfQuestsUpgradeable(quest, GearManager::GetAllOwnedGearCards()));
    // Each stage is worth one percent, so stage 15 multiplies by 1.15.
    EXPECT_DOUBLE_EQ(GearManager::getGearBonus(Type::Weapon), 1.15);
}

TEST_F(GearRules, TheNoticeWaitsForASecondStageThatTheButtonDoesNot) {
    const GearQuest& commonWeapons = GearManager::GetAllGearQuests().at(0);
    // Zero copies make the cards owned at level 0. That is enough for stage 1, so the button is
    // ready, but the notice stays off.
    for (const int id : {0, 1, 2, 3, 4})
        GearManager::setNewOwnedGearCards(id, 0);
    EXPECT_TRUE(BonusCalculaterGearQuest::checkIfQuestsUpgradeable(commonWeapons, GearManager::GetAllOwnedGearCards()));
    EXPECT_FALSE(GearManager::isAnyCardUpgradable());

    // One copy each makes stage 2 reachable, which turns the notice on. Upgrading goes straight to
    // stage 2 and uses up the reason for the notice.
    for (const int id : {0, 1, 2, 3, 4})
        GearManager::setNewOwnedGearCards(id, 1);
    EXPECT_TRUE(GearManager::isAnyCardUpgradable());
    GearManager::upgradeGearQuest(commonWeapons);
    EXPECT_EQ(commonWeapons.stage, 2);
    EXPECT_EQ(BonusCalculaterGearQuest::GetBonusValueForGearCardType(GearManager::GetAllGearQuests(), Type::Weapon), 2);
    EXPECT_FALSE(GearManager::isAnyCardUpgradable());
}

TEST_F(GearRules, APackRisesWithItsPurchasesAndKeepsItsLastPrice) {
    GearPack pack;
    EXPECT_DOUBLE_EQ(pack.GetPackCost(), 1e21);
    // The same pack goes through all rows. Each purchase multiplies the price by 10: 25 of them
    // lead from 1e21 to 1e46, and the next 20 to 1e66. In the last row the price stops after 24
    // more steps, at 1e105, although 99 purchases are counted.
    for (const auto& [purchases, level, price] :
         {std::tuple{25, 1, 1e46}, {20, 2, 1e66}, {15, 3, 1e81}, {99, 3, 1e105}}) {
        for (int count = 0; count < purchases; ++count)
            pack.countPurchase();
        EXPECT_EQ(pack.level, level);
        EXPECT_DOUBLE_EQ(pack.GetPackCost(), price);
    }
}

} // namespace
} // namespace game
