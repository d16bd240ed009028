/*
 * Estimates whether the spare cards cover a star upgrade by dealing cloned cards out to the
 * premises. All premises draw from one set of clones, so a card used for one is not counted again
 * for the next.
 */
#include "game/capos/stars/StarLevelCalculator.h"

#include "game/capos/collection/CapoManager.h"

#include <algorithm>
#include <utility>

namespace game::StarLevelCalculator {

bool hasEnoughCardsToUpgrade(const Capo& capo) {
    std::vector<UpgradeCapo> premises = capo.getCapoCardsNeededToUpgrade();
    std::ranges::stable_sort(premises, std::greater{}, &UpgradeCapo::amount);

    std::vector<Capo> copies = createCloneOfAvailableCapoList();
    return std::ranges::all_of(premises, [&](const UpgradeCapo& premise) {
        return std::cmp_equal(premiseFulfilled(capo, copies, premise).size(), premise.amount);
    });
}

std::vector<Capo> createCloneOfAvailableCapoList() {
    std::vector<Capo> copies;
    for (const CapoPtr& owned : CapoManager::getCaposWithAmount()) {
        // Only these four fields are filled in; a premise test that came to read another would see
        // its default.
        copies.push_back({.fullName = owned->fullName,
                          .capoRarityType = owned->capoRarityType,
                          .capoClass = owned->capoClass,
                          .amount = owned->amount});
    }
    return copies;
}

std::vector<Capo> premiseFulfilled(const Capo& capo, std::vector<Capo>& caposAvailable, const UpgradeCapo& premise) {
    std::vector<Capo> taken;
    for (Capo& copy : caposAvailable) {
        if (!premise.accepts(copy, capo)) continue;
        while (copy.amount > 0 && std::cmp_less(taken.size(), premise.amount)) {
            --copy.amount;
            taken.push_back(copy);
        }
        if (std::cmp_equal(taken.size(), premise.amount)) break;
    }
    return taken;
}

} // namespace game::StarLevelCalculator
