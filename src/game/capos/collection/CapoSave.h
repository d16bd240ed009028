#pragma once

#include "engine/base/Record.h"
#include "game/capos/collection/Capo.h"

namespace game {

/// What the fight-system save keeps of one owned capo.
struct CapoSave {
    std::string name;
    int level = 0;
    int amount = 0;
    int starLevel = 0;
    Capo::CapoRarityType rarity = Capo::CapoRarityType::Rare;
    /// The names of the worn cards.
    std::vector<std::string> gearCards;

    SAVED_FIELDS(name, level, amount, starLevel, rarity, gearCards)
};

/// The record of the player's own capo, with the choices that made it.
struct PlayerCapoSave : CapoSave {
    int activeAbilityIndex = 0;
    int passiveAbilityIndex = 0;
    Capo::CapoClass capoClass = Capo::CapoClass::Fighter;

    SAVED_FIELDS(name, level, amount, starLevel, rarity, gearCards, activeAbilityIndex, passiveAbilityIndex, capoClass)
    /// The abilities are the player's choice among a few: another number was not the game's.
    void afterLoad() const;
};

} // namespace game
