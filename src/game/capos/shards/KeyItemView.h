#pragma once

#include "game/capos/shards/KeyShop.h"

namespace engine {
class Object;
}

/// How the key shop names and pictures its goods.
namespace game::KeyItemView {

/// Of an offer, and of what the player holds.
std::string getOfferName(const KeyShop::Item& item);
/// What sixty of them bring.
std::string getCollectText(const KeyShop::Item& item);
/// "35/60".
std::string progressText(const KeyShop::Item& item);
/// Fills the "HeaderText" and the "Item" (a copy of "capos/keys/KeyItem") of a tile or window.
void show(const engine::Object& holder, const KeyShop::Item& item);

} // namespace game::KeyItemView
