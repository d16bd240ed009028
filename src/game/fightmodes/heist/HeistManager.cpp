/*
 * Keeps the progress of the daily heist and moves it on when the UTC day has turned. onCreate
 * loads the saved state, or begins and saves a first heist, and ends a heist whose day is over.
 * Stage and point index the heist table, so both are kept within its bounds.
 */
#include "game/fightmodes/heist/HeistManager.h"

#include "engine/base/CsvTable.h"
#include "engine/base/DateTime.h"
#include "engine/scenefile/Assets.h"
#include "game/fight/lineups/EnemyCapo.h"
#include "game/fightmodes/heist/Heist.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/time/CalendarDays.h"
#include "game/foundation/time/GameClock.h"
#include "game/shop/ShopItemsManager.h"

namespace game {

using engine::DateTime;

namespace {

constexpr int lastPoint = Heist::pointCount - 1;

int lastStage() {
    return static_cast<int>(HeistManager::GetAllHeists().size()) - 1;
}

const HeistPoint& currentPoint() {
    const Heist& heist = HeistManager::GetAllHeists().at(static_cast<std::size_t>(HeistManager::totalHeistStage));
    return heist.heistPoints.at(static_cast<std::size_t>(HeistManager::currentHeistPoints));
}

} // namespace

ENGINE_COMPONENT(HeistManager);

void HeistManager::onCreate() {
    const auto stored = SaveLoadManager::LoadFromJSon<HeistSaveData>(FileType::Heist);
    if (!stored) {
        startNewHeist();
        saveHeist();
        return;
    }
    // The public static names are references into data, so this one assignment updates them all.
    data = *stored;
    // A saved stage of 7 with five heists in the table becomes 4, so that the lookups by index
    // stay in range.
    totalHeistStage = std::clamp(totalHeistStage, 0, lastStage());
    currentHeistPoints = std::clamp(currentHeistPoints, 0, lastPoint);
    // A date of 0 is the field's default and ends nothing.
    if (heistDate != 0 && isHeistOver()) endHeist();
}

const std::vector<Heist>& HeistManager::GetAllHeists() {
    static const std::vector<Heist> allHeists =
        Heist::LoadHeistFightsFromCsv(engine::readTable("fightmodes/HeistExport.csv"));
    return allHeists;
}

const std::vector<EnemyCapo>& HeistManager::getHeistCapoList() {
    return currentPoint().enemyCapos;
}

int HeistManager::getHeistReward() {
    return currentPoint().heistPoints * (ShopItemsManager::doubleHeist ? 2 : 1);
}

bool HeistManager::isHeistOver() {
    // A clock that was set back by a few days must not bring a new heist; one that was far ahead must not block it.
    return hasDayTurnedSince(heistDate, Calendar::Utc);
}

double HeistManager::secondsUntilNextHeist() {
    const DateTime now = GameClock::utcNow();
    // The next UTC midnight minus now: at 22:30 this gives 5400.
    return (now.date().addDays(1) - now).totalSeconds();
}

void HeistManager::advance() {
    // Points run from 0 to 19, so a win at 19 sets the flag and leaves the index valid.
    if (currentHeistPoints == lastPoint) {
        currentHeistFinished = true;
    } else {
        ++currentHeistPoints;
    }
}

void HeistManager::startNewHeist() {
    currentHeistFinished = false;
    currentHeistPoints = 0;
    itemBoughtList.clear();
    heistDate = GameClock::utcNow().ticks();
}

void HeistManager::endHeist() {
    // Reaching the last point is enough for the next stage. The test has to come before
    // startNewHeist, which sets the point back to 0.
    if (currentHeistPoints == lastPoint && totalHeistStage < lastStage()) ++totalHeistStage;
    startNewHeist();
    saveHeist();
}

void HeistManager::saveHeist() {
    SaveLoadManager::SaveToJSon(FileType::Heist, data);
}

} // namespace game
