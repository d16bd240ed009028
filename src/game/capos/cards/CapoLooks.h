#pragma once

#include "game/capos/collection/Capo.h"
#include "game/capos/safes/SafeRarityTypes.h"

/// The words and pictures that stand for rarities, classes and safes on every screen.
namespace game::CapoLooks {

/// "Rare", "Epic", "Legendary" or "Unique": the ending of the kit's cards and frames.
std::string styleOf(const Capo& capo);
std::string styleOf(Capo::CapoRarityType rarity);
/// As the safes name it.
std::string rarityName(Capo::CapoRarityType rarity);
/// As the profile and the gear page name it, which is one step lower but for legendary capos.
std::string getRarityString(Capo::CapoRarityType rarity);

/// None and Same read as Fighter.
std::string getCapoClassName(Capo::CapoClass capoClass);
/// Only Fighter, Tank and Buffer have one.
engine::Sprite getClassSprite(Capo::CapoClass capoClass);

std::string getSafeName(SafeRarityTypes kind);
/// "Steel", "Violet" and so on: the ending of a safe's pictures.
std::string safeStyle(SafeRarityTypes kind);
engine::Sprite safePicture(SafeRarityTypes kind);

} // namespace game::CapoLooks
