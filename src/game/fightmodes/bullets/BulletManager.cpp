/*
 * Turns the ladder's level, the shop packs and the clan's bonus into a rate of bullets, and runs
 * the store which that rate fills. start() sets the base rate and starts a routine that adds a
 * sixtieth of it every second until the store is full. addStoredBullets() moves the store into the
 * balance and sets the routine going again. The counts are class-wide, and the save hooks carry
 * the balance, the totals and the store to and from the game save.
 */
#include "game/fightmodes/bullets/BulletManager.h"

#include "engine/base/CsvTable.h"
#include "engine/scenefile/Assets.h"
#include "game/capos/collection/CapoManager.h"
#include "game/clans/model/VezazController.h"
#include "game/fight/lineups/FightLevelManager.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/saves/GameSaveData.h"
#include "game/foundation/saves/SaveHooks.h"
#include "game/shop/ShopItemsManager.h"
#include "game/story/QuestReport.h"
#include "game/story/StoryQuestManager.h"

#include <algorithm>

namespace game {

namespace {

constexpr float minimumRate = 0.2f;
constexpr int lastLevelOfMinimumRate = 7;
constexpr int lastLevelOfBuiltInRate = 12;
// Level 11 is the first whose promise comes from the table, at row 0. The rate in force leaves the
// formula two levels later, at 13, with row 1.
constexpr int lastLevelOfBuiltInPromise = 10;
constexpr int storedMinutesPerCapo = 15;
constexpr std::size_t rateColumn = 4;

int ladderLevel() {
    return FightLevelManager::level;
}

/// Owning both packs still gives 2.
int packFactor() {
    return ShopItemsManager::doubleBullets || ShopItemsManager::doubleOfflineBullets ? 2 : 1;
}

double clanProductionFactor() {
    return VezazController::getRewardFactor(VezazReward::VezazRewardType::BulletProductionIncrease);
}

float clanStoreFactor() {
    return VezazController::getRewardFactor(VezazReward::VezazRewardType::BulletOfflineTime);
}

// Level 8 gives 0.7 and level 12 gives 1.1. The cast comes before the division, which would
// otherwise drop the tenths.
float builtInRate() {
    return static_cast<float>(ladderLevel() - 1) / 10;
}

/// Beyond the table its last row holds.
double tableRate(int row) {
    static const engine::CsvTable table = engine::readTable("fight/FunFightsExport.csv");
    return table.row(std::min(static_cast<std::size_t>(row), table.size() - 1)).number(rateColumn);
}

void writeBullets(GameSaveData& save) {
    save.savedBullets = BulletManager::bullets;
    save.earnedBulletsForQuest = BulletManager::bulletsEarnedForQuest;
    save.totalEarnedBullets = BulletManager::totalBulletsEarned;
    save.storedBullets = BulletManager::bulletsStored;
    save.savedMinutes = BulletManager::savedMinutes;
    // Written with the packs' factor in it and not read back by readBullets():
    // setBulletProduction() works the base rate out again.
    save.bulletProduction = BulletManager::getBulletProduction();
}

/// No count of bullets is below zero, so a file that holds one reads it as none.
double countOf(double saved) {
    return std::max(saved, 0.0);
}

void readBullets(const GameSaveData& save) {
    BulletManager::bullets = countOf(save.savedBullets);
    BulletManager::bulletsEarnedForQuest = countOf(save.earnedBulletsForQuest);
    BulletManager::totalBulletsEarned = countOf(save.totalEarnedBullets);
    BulletManager::bulletsStored = countOf(save.storedBullets);
    BulletManager::savedMinutes = std::max(save.savedMinutes, 0);
}

const AddSaveHooks saveHooks({.writeGameSave = &writeBullets, .readGameSave = &readBullets});

} // namespace

ENGINE_COMPONENT(BulletManager);

void BulletManager::start() {
    if (StoryQuestManager::chapterCounter == 0) return;

    setBulletProduction();
    enableProduction();
}

void BulletManager::AddBullets(double amount) {
    QuestReport::bulletsEarned(amount);
    bullets += amount;
    totalBulletsEarned += amount;
    SaveLoadManager::Save(true);
}

double BulletManager::getBulletProduction() {
    const auto factor = static_cast<float>(packFactor());
    if (ladderLevel() <= lastLevelOfMinimumRate) return minimumRate * factor;
    if (ladderLevel() <= lastLevelOfBuiltInRate) return builtInRate() * factor;

    // Zero stands for a rate not worked out yet, as when a save asks for it before start() has
    // run.
    if (bulletProduction == 0) setBulletProduction();
    return bulletProduction * factor;
}

double BulletManager::GetBulletProductionForLevel(int level) {
    const auto factor = static_cast<float>(packFactor());
    if (ladderLevel() <= lastLevelOfMinimumRate) return minimumRate * factor;
    if (level <= lastLevelOfBuiltInPromise) return builtInRate() * factor;

    // One row further than the level's own rate: the promise is for the time after the win.
    return tableRate(level - lastLevelOfBuiltInPromise - 1) * factor;
}

void BulletManager::setBulletProduction() {
    // Level 13 reads row 1 and level 14 row 2. Zero or less means level 12 or lower, where the
    // formula applies.
    const int row = ladderLevel() - lastLevelOfBuiltInRate;
    bulletProduction = (row > 0 ? tableRate(row) : builtInRate()) * clanProductionFactor();
}

void BulletManager::enableProduction() {
    const auto manager = findScripts<BulletManager>();
    if (!manager || manager->production.isRunning()) return;

    // Stays set after the routine ends on a full store, so that addStoredBullets() knows to start
    // it again.
    manager->productionActive = true;
    manager->production = manager->run(manager->produce());
}

engine::Routine BulletManager::produce() {
    while (!bulletProductionStorageFull) {
        co_await engine::seconds(1);
        produceForOneSecond();
    }
}

void BulletManager::produceForOneSecond() {
    ++secondsInNewMinute;
    // Checked before anything is added, so a full store takes no more. From empty, with room for
    // 15 minutes, second 900 brings savedMinutes to 15 and second 901 sets the flag that ends
    // produce().
    bulletProductionStorageFull = static_cast<float>(savedMinutes) >= getMaxOfflineTimeInMinutes();
    if (bulletProductionStorageFull) return;

    if (secondsInNewMinute >= 60) {
        ++savedMinutes;
        secondsInNewMinute = 0;
    }
    addBulletsToStoredBullets(static_cast<float>(bulletProduction) / 60);
}

// Leaves bulletsStored to the caller: 30 seconds at a base rate of 1.2 answer 0.6.
double BulletManager::takeStartedMinute() {
    const int seconds = std::exchange(secondsInNewMinute, 0);
    return static_cast<float>(bulletProduction) / 60 * seconds;
}

// Four capos with a pack make 15 * 2 * 4 = 120 minutes, before the clan's factor. Without capos it
// is 0, and production stops at its first second.
float BulletManager::getMaxOfflineTimeInMinutes() {
    const int minutes = storedMinutesPerCapo * packFactor() * CapoManager::totalAmountOfOwnedCapos;
    return clanStoreFactor() * static_cast<float>(minutes);
}

float BulletManager::storeFill() {
    const float capacity = getMaxOfflineTimeInMinutes();
    return capacity > 0 ? std::min(1.f, static_cast<float>(savedMinutes) / capacity) : 0;
}

void BulletManager::addStoredBullets() {
    // Emptied first, so that no save holds the same bullets in the store and in the balance.
    const double collected = std::exchange(bulletsStored, 0);
    // The counters go back before AddBullets() saves, and the flag before enableProduction():
    // produce() would end at once if it were still set.
    savedMinutes = 0;
    secondsInNewMinute = 0;
    bulletProductionStorageFull = false;
    AddBullets(collected);

    const auto manager = findScripts<BulletManager>();
    if (manager && manager->productionActive) enableProduction();
}

} // namespace game
