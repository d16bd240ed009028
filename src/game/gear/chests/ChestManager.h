#pragma once

#include "engine/base/State.h"
#include "game/gear/chests/ChestInfo.h"

namespace game {

/// The chests that the player owns. They live in the game save, which nothing here writes.
class ChestManager {
public:
    static inline ChestInfo& chestInfo = engine::state<ChestInfo>();

    static inline int& woodenchests = chestInfo.WoodenChests;
    static inline int& commonchests = chestInfo.CommonChests;
    static inline int& rarechests = chestInfo.RareChests;
    static inline int& epicchests = chestInfo.EpicChests;
    static inline int& legendarychests = chestInfo.LegendaryChests;

    static void addWoodenChest() { ++woodenchests; }
    static void addCommonChest() { ++commonchests; }
    static void addRareChest() { ++rarechests; }
    static void addEpicChest() { ++epicchests; }
    static void addLegendaryChest() { ++legendarychests; }
    static bool ownsAnyChest();
};

} // namespace game
