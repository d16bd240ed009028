/*
 * Checks a loaded gear file against the catalogue and throws a JsonError for an unknown or
 * repeated id. GearManager's loader depends on both: it uses each looked-up card untested and
 * keeps one card per id.
 */
#include "game/gear/collection/GearSaveData.h"

#include "game/gear/collection/GearData.h"

#include <fmt/format.h>

#include <set>

namespace game {

void GearSaveData::afterLoad() const {
    const std::vector<GearCard>& catalogue = GearData::GetAllGearCards();
    std::set<int> seen;
    for (const GearSaveCardData& entry : gearSaveCardList) {
        if (std::ranges::find(catalogue, entry.id, &GearCard::id) == catalogue.end())
            throw engine::JsonError(fmt::format("/gearSaveCardList: no card has the id {}", entry.id));
        // `insert` reports false when the id was already in the set.
        if (!seen.insert(entry.id).second)
            throw engine::JsonError(fmt::format("/gearSaveCardList: the card {} is listed twice", entry.id));
    }
}

} // namespace game
