#pragma once

#include "engine/base/Record.h"
#include "game/gear/GearCard.h"

namespace game {

/// A goal for the cards of one gear type: all five of one rarity at some level, or the best of each rarity at the
/// levels of a table.
struct GearQuest {
    enum class GearQuestType { CollectOfSameKind, CollectDifferentKind };

    /// For each type the four rarities, then the best of all.
    static std::vector<GearQuest> instantiaFirstGearQuests();

    bool isBestOfAll() const { return gearQuestType == GearQuestType::CollectDifferentKind; }
    bool isSame(const GearQuest& other) const;
    /// The level that the panel shows as the next goal.
    int GetAmountNeededForRarity(GearCard::Rarity rarity) const;

    /// The stage that an upgrade would lead to.
    int stageReachedBy(const GearCardList& ownedCards) const;

    int stage = 0;
    GearQuestType gearQuestType = GearQuestType::CollectOfSameKind;
    /// Common for the best of all.
    GearCard::Rarity gearRarity = GearCard::Rarity::Common;
    GearCard::GearCardType gearCardType = GearCard::GearCardType::Weapon;
    SAVED_FIELDS(stage, gearQuestType, gearRarity, gearCardType)
};

/// What the quests make of the owned cards: which may advance, and the bonus that their stages give.
namespace BonusCalculaterGearQuest {

/// Of the owned cards of that rarity and type; 0 with none.
int GetHighestLevelGearCard(const GearCardList& cards, GearCard::Rarity rarity, GearCard::GearCardType gearCardType);
/// Whether the quest's upgrade button is live.
bool checkIfQuestsUpgradeable(const GearQuest& gearQuest, const GearCardList& ownedCards);
/// Raises the quest as far as the cards allow; it never goes down.
void UpgradeGearQuest(GearQuest& gearQuest, const GearCardList& ownedCards);
/// For the notice, which waits until there is more than one stage to collect.
bool CheckIfAnyCardUpgradable(const std::vector<GearQuest>& gearQuests, const GearCardList& ownedCards);
int CalculateTotalStageReachedForQuestList(const std::vector<GearQuest>& gearQuests);
/// In percent.
int GetBonusValueForGearCardType(const std::vector<GearQuest>& gearQuests, GearCard::GearCardType gearCardType);

} // namespace BonusCalculaterGearQuest

} // namespace game
