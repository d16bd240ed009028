/*
 * Holds the picks for one star upgrade, one list per premise, and spends them all at once in
 * complete. Until then availability is the owned amount less the picks across all premises.
 */
#include "game/capos/stars/StarUpgrade.h"

#include "game/capos/collection/CapoManager.h"

#include <algorithm>

namespace game {

// The order of the members matters here: asked is read from upgraded, and picks gets one empty
// list for each entry of asked.
StarUpgrade::StarUpgrade(CapoPtr capo)
    : upgraded(std::move(capo)), asked(upgraded->getCapoCardsNeededToUpgrade()), picks(asked.size()) {}

int StarUpgrade::getCapoAmountInSelectedList(const CapoPtr& card) const {
    int times = 0;
    for (const CapoList& cards : picks) {
        times += static_cast<int>(std::ranges::count(cards, card));
    }
    return times;
}

CapoList StarUpgrade::candidatesFor(std::size_t premise) const {
    CapoList candidates = CapoManager::ownedCapoList;
    std::erase_if(candidates, [&](const CapoPtr& card) {
        // A card owned twice and already picked twice drops out, since 2 <= 2.
        return card->amount <= getCapoAmountInSelectedList(card) || !asked.at(premise).accepts(*card, *upgraded);
    });
    return candidates;
}

void StarUpgrade::pick(std::size_t premise, const CapoPtr& card) {
    if (!isFilled(premise) && std::ranges::count(candidatesFor(premise), card) > 0) picks[premise].push_back(card);
}

bool StarUpgrade::upgradeButtonInteractable() const {
    for (std::size_t premise = 0; premise < asked.size(); ++premise) {
        if (!isFilled(premise)) return false;
    }
    // Without this, an empty premise list would count as ready.
    return !asked.empty();
}

bool StarUpgrade::complete() {
    if (!upgradeButtonInteractable()) return false;
    for (CapoList& cards : picks) {
        CapoManager::takeSpareCards(std::exchange(cards, {}));
    }
    // The star goes up first, so that the refreshed stats and the save both include it.
    ++upgraded->starLevel;
    upgraded->refreshStats();
    CapoManager::updatedSavedCapoList();
    return true;
}

} // namespace game
