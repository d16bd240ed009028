#pragma once

#include "game/gear/quests/GearQuest.h"

namespace game {

struct GearSaveCardData {
    int id = 0;
    /// Written for those who read the file; loading goes by the id.
    std::string cardName;
    int amount = 0;
    int level = 0;
    bool isUsed = false;
    SAVED_FIELDS(id, cardName, amount, level, isUsed)
};

/// The gear file.
struct GearSaveData {
    std::vector<GearSaveCardData> gearSaveCardList;
    std::vector<GearQuest> gearQuests;
    double weaponBonus = 1;
    double outfitBonus = 1;
    double accessoryBonus = 1;
    SAVED_FIELDS(gearSaveCardList, gearQuests, weaponBonus, outfitBonus, accessoryBonus)
    /// Every game writes each card of the catalogue once: an id of none, or a second entry, was not the game's.
    void afterLoad() const;
};

} // namespace game
