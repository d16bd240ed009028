#pragma once

#include "engine/base/State.h"

namespace game {

/// Writes and reads the `FightSystemSave`. Its values live with the classes that own them.
class FightSystemPersistency {
public:
    static inline bool& fightJsonLoaded = engine::state(false);

    /// Does nothing before the first load, so that an empty collection never replaces the saved one.
    static void saveToJson();
    /// The capo manager calls it whenever a base scene loads.
    static void loadJSON();

    // These two look into the file, for those who ask before the first load.
    static int GetFightLevelOnly();
    static void SetTotalAmountOfOwnedCapos();
};

} // namespace game
