#pragma once

#include "engine/graphics/Sprite.h"
#include "game/capos/shards/KeyShop.h"

namespace engine {
class Object;
}

/// How the key shop names and pictures its goods. A kind outside the tables is an out-of-range error.
namespace game::KeyItemView {

/// As the day's offers and their question name it: instant bullets carry their minutes.
std::string getOfferName(const KeyShop::Item& item);
/// As the player's keys and shards are named. Instant bullets are never held.
std::string getInventoryItemName(const KeyShop::Item& item);
/// What sixty of them bring.
std::string getCollectText(const KeyShop::Item& item);
/// Of the kinds that picture no capo.
engine::Sprite getOfferSprite(FightSystemShopOffer::OfferTypes type);
/// "35/60".
std::string progressText(const KeyShop::Item& item);
/// Fills the "HeaderText" and the "Item" (a copy of "capos/keys/KeyItem") of a tile or window.
void show(const engine::Object& holder, const KeyShop::Item& item, const std::string& header);

} // namespace game::KeyItemView
