#pragma once

#include "engine/base/Record.h"
#include "game/foundation/state/Location.h"
#include "game/gear/GearCard.h"

namespace game {

/// The card pack that one city sells. It grows rarer as the player keeps buying it. The shop store saves it.
struct GearPack {
    static constexpr int topLevel = 3;

    /// In the city's cash.
    double GetPackCost() const;
    int getAmountNeededForNextStage() const;
    GearCard::Rarity getRarityType() const;
    /// Counts a paid purchase, which may complete the level.
    void countPurchase();
    /// Moves to the next level once this one's purchases are complete.
    void handleGearPackLevelUp();

    /// Paid purchases at the present level.
    int amount = 0;
    Location location = Location::Location1;
    int level = 0;

    SAVED_FIELDS(amount, location, level)
};

} // namespace game
