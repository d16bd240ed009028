#include "game/capos/stars/StarLevelCalculator.h"

#include "game/capos/collection/CapoManager.h"

#include <algorithm>
#include <map>

namespace game::StarLevelCalculator {

bool hasEnoughCardsToUpgrade(const Capo& capo) {
    std::vector<UpgradeCapo> premises = capo.getCapoCardsNeededToUpgrade();
    std::ranges::stable_sort(premises, std::greater{}, &UpgradeCapo::amount);

    const CapoList candidates = CapoManager::getCaposWithAmount();
    std::map<CapoPtr, int> used;
    for (const UpgradeCapo& premise : premises) {
        int lacking = premise.amount;
        for (const CapoPtr& card : candidates) {
            if (!premise.accepts(*card, capo)) continue;
            const int taken = std::min(lacking, card->amount - used[card]);
            used[card] += taken;
            lacking -= taken;
        }
        if (lacking > 0) return false;
    }
    return true;
}

} // namespace game::StarLevelCalculator
