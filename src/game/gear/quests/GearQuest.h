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
    bool isUpgradeable(const GearCardList& ownedCards) const { return stageReachedBy(ownedCards) > stage; }
    /// The player is only called once there is more than one stage to collect.
    bool deservesNotice(const GearCardList& ownedCards) const { return stageReachedBy(ownedCards) > stage + 1; }

    int stage = 0;
    GearQuestType gearQuestType = GearQuestType::CollectOfSameKind;
    /// Common for the best of all.
    GearCard::Rarity gearRarity = GearCard::Rarity::Common;
    GearCard::GearCardType gearCardType = GearCard::GearCardType::Weapon;
    SAVED_FIELDS(stage, gearQuestType, gearRarity, gearCardType)
};

} // namespace game
