#pragma once

#include "game/capos/collection/Capo.h"
#include "game/capos/safes/SafeRarityTypes.h"

/// Which capo comes out of a safe or a pack. A draw looks at the collection but gives and charges nothing: pass the
/// result to `CapoManager::grant`.
namespace game::CapoDraws {

/// Every tenth safe of the better kinds holds a legendary capo.
inline constexpr int guaranteeEvery = 10;

/// Percentages.
struct Odds {
    int rare;
    int epic;
    int legendary;
};

Odds oddsOf(SafeRarityTypes kind);
/// `roll` is from 0 to 100.
Capo::CapoRarityType rarityOfRoll(SafeRarityTypes kind, float roll);
/// A rolled rarity, steered in the story's middle chapters so that a squad grows as the fights expect.
Capo::CapoRarityType tuneToChapter(SafeRarityTypes kind, Capo::CapoRarityType rolled, int chapter);
/// The free safe keeps its legendary capos back while the story is young.
Capo::CapoRarityType ReduceHighRollOfFreeChests(Capo::CapoRarityType rolled);
/// What the rare and the legendary safe give in place of a roll, by chapter and by what the player owns.
Capo::CapoRarityType GetRarityTypeHardCoded(SafeRarityTypes kind, int chapter);
/// A roll by the plain odds of the kind.
Capo::CapoRarityType getRandomCapoCardRarityType(SafeRarityTypes kind);
/// Counts one more safe, and tells whether that is the guaranteed one.
bool countTowardsGuarantee(int& counter);

/// Any capo of that rarity and class but the unique one. The player's own counts as legendary.
CapoPtr getCapoFromList(Capo::CapoRarityType rarity, Capo::CapoClass capoClass = Capo::CapoClass::None);

/// One safe opened by itself. Only the class safe heeds `capoClass`. A newcomer may get a fixed capo in place of the
/// roll, so what follows the draw goes by the capo's own rarity.
CapoPtr drawFromSafe(SafeRarityTypes kind, int chapter, bool guaranteed, Capo::CapoClass capoClass);
/// One of many opened at once: by the plain odds, with neither tuning nor guarantee.
CapoPtr drawForOpenAll(SafeRarityTypes kind);
/// For paid packs: a capo of that rarity that the player lacks, or else any that the player has.
CapoPtr drawPackLegendary();
CapoPtr drawPackEpic();

} // namespace game::CapoDraws
