#pragma once

#include "game/capos/collection/Capo.h"

#include <vector>

namespace game {

namespace StarLevelCalculator {

/// Whether the spare cards look enough for the capo's next star. It deals them out greedily, the largest premise
/// first, so it can miss a way that the player finds: it is for a hint, never for a lock.
bool hasEnoughCardsToUpgrade(const Capo& capo);
/// Stand-ins for the owned capos that have spare cards, most first, to deal out without touching the real ones.
std::vector<Capo> createCloneOfAvailableCapoList();
/// Takes the cards for one premise off the stand-ins, as many as there are up to what it asks.
std::vector<Capo> premiseFulfilled(const Capo& capo, std::vector<Capo>& caposAvailable, const UpgradeCapo& premise);

} // namespace StarLevelCalculator

} // namespace game
