/*
 * Sells bullets for a city's cash along a table of rising stages. The current stage of each city
 * lies in `stages`, which the save hooks copy to and from the game save. `offerOf` turns a stage
 * into a price and an amount, `isAffordable` holds that against the city's cash, and `buy` joins
 * the two and moves the stage on.
 */
#include "game/fightmodes/bullets/BulletExchange.h"

#include "engine/base/CsvTable.h"
#include "engine/scenefile/Assets.h"
#include "game/fightmodes/FightSystemPersistency.h"
#include "game/fightmodes/bullets/BulletManager.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/saves/GameSaveData.h"
#include "game/foundation/saves/SaveHooks.h"

namespace game {

namespace {

struct Ladder {
    std::string_view table;
    // Pointing at the member lets one loop read and write save fields that have separate names.
    int GameSaveData::* savedStage;
};

// In the order of `cities`, since `indexOf` picks the entry.
constexpr std::array<Ladder, cities.size()> ladders{{
    {"fightmodes/NYCashToBulletExport.csv", &GameSaveData::newYorkBulletStage},
    {"fightmodes/ChicagoCashToBulletExport.csv", &GameSaveData::chicagoStage},
    {"fightmodes/HollywoodCashToBulletExport.csv", &GameSaveData::hollywoodStage},
    {"fightmodes/LasVegasCashToBulletExport.csv", &GameSaveData::lasVegasStage},
    {"fightmodes/MiamiCashToBulletExport.csv", &GameSaveData::miamiStage},
}};

auto& stages = engine::state<std::array<int, cities.size()>>();

// Relies on the cities having consecutive values, counted from the first.
std::size_t indexOf(Location city) {
    return static_cast<std::size_t>(city) - static_cast<std::size_t>(cities.front());
}

void writeStages(GameSaveData& save) {
    for (std::size_t city = 0; city < ladders.size(); ++city)
        save.*ladders.at(city).savedStage = stages.at(city);
}

void readStages(const GameSaveData& save) {
    for (std::size_t city = 0; city < ladders.size(); ++city)
        stages.at(city) = save.*ladders.at(city).savedStage;
}

// Hooks the two functions up when the program's static objects are built, before a save is read or
// written through them.
const AddSaveHooks saveHooks({.writeGameSave = &writeStages, .readGameSave = &readStages});

} // namespace

// Hands out a reference, so a caller can also set the stage.
int& BulletExchange::GetStageForLcoation(Location city) {
    return stages.at(indexOf(city));
}

std::optional<BulletConversion> BulletExchange::offerOf(Location city) {
    const engine::CsvTable rungs = engine::readTable(ladders.at(indexOf(city)).table);
    // The stage is a row number. A table of 10 rows has offers at stages 0 to 8, and at 9 there is
    // none.
    const auto stage = static_cast<std::size_t>(GetStageForLcoation(city));
    // The last rung only marks the end.
    if (stage >= rungs.size() - 1) return std::nullopt;
    return BulletConversion{rungs.row(stage).number(0), rungs.row(stage).number(1)};
}

bool BulletExchange::isAffordable(Location city) {
    const auto offer = offerOf(city);
    // A city without an offer counts as not affordable, and its missing cost is not read.
    return offer && GameManager::hasEnoughCashMoneyInLocationToRemove(offer->cost, city);
}

void BulletExchange::IncreaseCashToBulletStage(Location city) {
    ++GetStageForLcoation(city);
    FightSystemPersistency::saveToJson();
}

bool BulletExchange::buy(Location city) {
    if (!isAffordable(city)) return false;

    // Read before the stage moves on, else the price and amount would be those of the next rung.
    // The check above has made sure that there is an offer.
    const BulletConversion offer = offerOf(city).value();
    GameManager::removeCashMoneyInLocation(offer.cost, city);
    IncreaseCashToBulletStage(city);
    BulletManager::AddBullets(offer.amount);
    return true;
}

bool BulletExchange::isWorthAVisit() {
    if (isAffordable(cities.front())) return true;

    for (const Location city : std::span(cities).subspan(1)) {
        // The first open city settles the answer, even if its offer is too dear; the cities after
        // it are not asked.
        if (GameManager::isSceneAvailable(businessId('A', city))) return isAffordable(city);
    }
    return false;
}

} // namespace game
