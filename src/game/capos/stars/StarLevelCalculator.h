#pragma once

namespace game {

struct Capo;

namespace StarLevelCalculator {

/// Whether the spare cards look enough for the capo's next star. It deals them out greedily, the largest premise
/// first, so it can miss a way that the player finds: it is for a hint, never for a lock.
bool hasEnoughCardsToUpgrade(const Capo& capo);

} // namespace StarLevelCalculator

} // namespace game
