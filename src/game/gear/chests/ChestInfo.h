#pragma once

#include "engine/base/Record.h"

#include <vector>

namespace game {

/// The player's chests, as the game save holds them.
struct ChestInfo {
    int WoodenChests = 0;
    int CommonChests = 0;
    int RareChests = 0;
    int EpicChests = 0;
    int LegendaryChests = 0;
    std::vector<int> QuestCounterForOpeningDifferentChests;
    SAVED_FIELDS(WoodenChests, CommonChests, RareChests, EpicChests, LegendaryChests,
                 QuestCounterForOpeningDifferentChests)
};

} // namespace game
