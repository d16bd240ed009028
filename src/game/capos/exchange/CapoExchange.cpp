/*
 * Collects offered cards as repeated pointers in one list, from which the points and the count per
 * capo are worked out anew on each call, so no separate total can fall out of step.
 */
#include "game/capos/exchange/CapoExchange.h"

#include "game/capos/collection/CapoManager.h"
#include "game/capos/safes/CapoDraws.h"

#include <algorithm>

namespace game {

using enum Capo::CapoRarityType;
using enum Capo::CapoClass;

const std::vector<CapoExchange::Target>& CapoExchange::targets() {
    static const std::vector<Target> all = {
        {Epic, None, 20},       {Legendary, None, 100},   {Legendary, Fighter, 150},
        {Legendary, Tank, 150}, {Legendary, Buffer, 150},
    };
    return all;
}

int CapoExchange::getAmountToAdd(Capo::CapoRarityType rarity) {
    if (rarity == Rare) return 1;
    return rarity == Epic ? 10 : 25;
}

void CapoExchange::choose(const Target& newTarget) {
    wanted = newTarget;
    offered.clear();
}

int CapoExchange::timesOffered(const CapoPtr& capo) const {
    return static_cast<int>(std::ranges::count(offered, capo));
}

int CapoExchange::currentAmount() const {
    int points = 0;
    for (const CapoPtr& capo : offered) {
        points += getAmountToAdd(capo->capoRarityType);
    }
    return points;
}

void CapoExchange::add(const CapoPtr& capo) {
    // The price is checked before adding: at 95 of 100 points a Legendary still goes in and makes
    // 120.
    if (currentAmount() < amountNeeded() && timesOffered(capo) < capo->amount) offered.push_back(capo);
}

void CapoExchange::remove(const CapoPtr& capo) {
    const auto card = std::ranges::find(offered, capo);
    if (card != offered.end()) offered.erase(card);
}

CapoPtr CapoExchange::confirm() {
    if (!isReady()) return nullptr;
    const CapoPtr capo = CapoDraws::getCapoFromList(wanted->rarity, wanted->capoClass);
    // The cards go before the grant because only the grant writes the save, which then holds both
    // changes.
    CapoManager::takeSpareCards(offered);
    CapoManager::grant(capo);
    *this = {};
    return capo;
}

} // namespace game
