#pragma once

#include "game/capos/shards/CapoKeySaveData.h"

namespace game {

/// A fresh day's worth of offers. Shards are mostly what is left once the other kinds have had their turn.
std::vector<FightSystemShopOffer> CreateFightSystemShopOffer(int numOffers);

} // namespace game
