#pragma once

#include "game/capos/collection/Capo.h"

/// Every collectible capo, owned or not. The objects are made on first use and last until a new game.
namespace game::CapoCatalogue {

/// In the order of assets/tables/capos/Capos.csv, with the player's own capo last.
const CapoList& all();
const CapoPtr& playerCapo();
/// A capo of the roster, never the player's. Empty if there is none of that name.
CapoPtr find(std::string_view fullName);
/// Those that count as that rarity, so Legendary ends with the player's capo.
CapoList ofRarity(Capo::CapoRarityType rarity);

/// Both indices are class numbers: Fighter, Tank, Buffer.
void setPlayerAbilities(int activeIndex, int passiveIndex);
/// Whether the player can have chosen these positions among the abilities on offer.
bool isPlayerAbilityChoice(int activeIndex, int passiveIndex);
void setPlayerPicture(int pictureIndex);

} // namespace game::CapoCatalogue
