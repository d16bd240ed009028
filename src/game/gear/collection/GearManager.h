#pragma once

#include "game/gear/quests/GearQuest.h"

namespace game {

/// The player's gear: the cards, the quests and the bonus that these give. Its file is read on first use.
class GearManager {
public:
    using Rarity = GearCard::Rarity;
    using Type = GearCard::GearCardType;

    /// One of each id at most, in the order obtained.
    static const GearCardList& GetAllOwnedGearCards();
    static GearCardPtr getCardfromOwnedList(int id);
    static GearCardList getGearCardsByName(const std::vector<std::string>& nameList);
    static GearCardList getAllUnusedGearCards();
    static GearCardList getAllUnusedCardsSortedByFactor(Type type);
    static std::vector<GearCard> getAllNotOwnedGearCards();
    static GearCardPtr GetBestCardOfRarityAndGearType(Type type, Rarity rarity);

    /// A card as it was before the pack, and the copies that the pack held.
    struct DrawnCard {
        GearCard card;
        int copies = 0;
    };
    /// Draws a pack, adds its cards and saves. Cards that were owned already come first.
    static std::vector<DrawnCard> addPack(Rarity rarity);
    /// The same, and deals the cards on screen.
    static void draftCardPack(Rarity rarity);
    /// Does not save. An unknown id is logged and skipped.
    static void setNewOwnedGearCards(int id, int amount);
    static void saveGearCards();

    static const std::vector<GearQuest>& GetAllGearQuests();
    /// Raises the quest as far as the cards allow, and saves.
    static void upgradeGearQuest(const GearQuest& quest);
    static bool isAnyCardUpgradable();
    static int GetTotalStageForQuest(Type type);
    /// Each stage is one percent of bonus.
    static int getBonusPercentForGearType(int stage) { return stage; }
    /// The quests' factor on every worn card of this type.
    static double getGearBonus(Type type);
    static double getWeaponGearBonus() { return getGearBonus(Type::Weapon); }
    static double getOutfitGearBonus() { return getGearBonus(Type::Outfit); }
    static double getAccessoryGearBonus() { return getGearBonus(Type::Accessory); }

    // For the developer tools.
    static void TestopenLegendaryCardPack() { draftCardPack(Rarity::Legendary); }
    static void addAllGearCardsForTesting();
    static void SetGearBonusForTests(double bonus);

private:
    static void setAllGearBonus();
    static void setGearBonus(Type type);
};

} // namespace game
