/*
 * Sets the price and the rarity of a city's pack from its level and the purchases made at that
 * level.
 */
#include "game/gear/packs/GearPack.h"

#include "engine/Engine.h"
#include "engine/scenefile/Assets.h"

namespace game {

double GearPack::GetPackCost() const {
    static const engine::CsvTable prices = engine::readTable("gear/CardPackExport.csv");
    const std::size_t column = static_cast<std::size_t>(getRarityType()) + 1;
    // Past the end of a column, where zeros pad it, the last price holds.
    std::size_t row = std::min(static_cast<std::size_t>(std::max(amount, 0)), prices.size() - 1);
    // If a column has prices up to row 4 and zeros below, the eighth purchase, with amount 7,
    // walks back to row 4.
    while (row > 0 && prices.row(row).number(column) <= 0)
        --row;
    return prices.row(row).number(column);
}

int GearPack::getAmountNeededForNextStage() const {
    constexpr std::array purchases{25, 20, 15, 10};
    return purchases.at(static_cast<std::size_t>(getRarityType()));
}

GearCard::Rarity GearPack::getRarityType() const {
    return static_cast<GearCard::Rarity>(std::clamp(level, 0, topLevel));
}

void GearPack::countPurchase() {
    ++amount;
    handleGearPackLevelUp();
}

void GearPack::handleGearPackLevelUp() {
    // At level 0 the 25th purchase gives level 1 and resets the count, and the next level then
    // takes 20. At the top level the count keeps growing and still moves the price along its
    // column.
    if (level >= topLevel || amount < getAmountNeededForNextStage()) return;
    ++level;
    amount = 0;
}

} // namespace game
