/*
 * Turns season points into open rows, pays their rewards once each, and starts the season again
 * when the month changes. The points and the month's stamp sit in the league's record, the
 * collected rows in two lists of SuperManagerController, so a change often touches both stores.
 * Both a tap and the season's end pay through collect, which keeps a row from being paid twice.
 * Rows count from 0 and stages from 1: row 0 pays stage 1.
 */
#include "game/social/league/SeasonPass.h"

#include "engine/base/DateTime.h"
#include "game/foundation/online/analytics/EventTrackingBase.h"
#include "game/foundation/saves/SaveLoadManager.h"
#include "game/idle/managers/SuperManagerController.h"
#include "game/shop/ShopItemsManager.h"
#include "game/social/league/EventRankingController.h"

#include "game/foundation/time/GameClock.h"
#include <algorithm>
#include <chrono>

namespace game {

namespace SeasonPass {
namespace {

using namespace std::chrono_literals;
using engine::DateTime;
using Kind = Goods::Kind;

/// The bar reaches its last icon before the last stage's points.
constexpr std::array<int, stages> barDivisors{20, 50, 80, 110, 150, 190, 240, 300, 370, 400};

// Returns the shared list itself, not a copy, so that collect can append to it.
std::vector<int>& collectedRows(bool premium) {
    return premium ? SuperManagerController::collectedPremiumRewards : SuperManagerController::collectedRewards;
}

int stageNow() {
    return getRewardStage(EventRankingController::record().totalSeasonPoints);
}

bool isMember() {
    return ShopItemsManager::vezazClubIndex == 1;
}

// Expects the row to be noted as collected already, because the saves below write that list
// together with the goods. Inside endSeasonIfDue this batch is nested in the one for the whole
// season.
void grantAndSave(const std::vector<Goods>& rewards) {
    const SaveBatch batch;
    for (const Goods& reward : rewards)
        reward.grant();
    SaveLoadManager::Save();
    SuperManagerController::saveToJSON();
    ShopItemsManager::SaveShopItemsToJSON();
    EventTrackingBase::startEventEventRequest(stageNow());
}

} // namespace

int getRewardStage(int totalPoints) {
    // Counts the thresholds that are met, which equals the stage as long as they ascend: 79 points
    // give 2, 80 give 3, and 500 or more give 10.
    return static_cast<int>(
        std::ranges::count_if(pointsForStage, [totalPoints](int points) { return totalPoints >= points; }));
}

bool HasMonthPassed(std::int64_t timestamp) {
    const DateTime now = GameClock::utcNow();
    const DateTime stamp(timestamp);
    // Counts in whole months, so December to January is 12 + 1 - 12 = 1 and has passed, while two
    // days of the same month give 0.
    return (now.year() - stamp.year()) * 12 + now.month() - stamp.month() > 0;
}

std::int64_t SecondsUntilNextMonth() {
    const DateTime now = GameClock::utcNow();
    // Goes from the first of the month, since a month added to the 31st has no such day in a
    // shorter month.
    const DateTime nextMonth = DateTime(now.year(), now.month(), 1, 0, 0, 0, DateTime::Kind::Utc).addMonths(1);
    return static_cast<std::int64_t>((nextMonth - now).totalSeconds());
}

std::vector<Goods> freeRewards(int stage) {
    switch (stage) {
    case 1: return {Goods::instantCash("30m", 30min)};
    case 2: return {Goods::powerUp("1h2x", 2, 1h)};
    case 3: return {{Kind::LegendarySafe, 3}};
    case 4: return {Goods::instantBullets("30m Instant Bullets", 30min)};
    case 5: return {Goods::instantCash("1h", 1h), {Kind::Diamonds, 1000}};
    case 6: return {{Kind::LegendarySafe, 3}};
    case 7: return {Goods::instantBullets("30m Instant Bullets", 30min)};
    case 8: return {Goods::instantCash("30m", 30min)};
    case 9: return {Goods::powerUp("5m50x", 50, 5min)};
    case 10: return {{Kind::MysteryBoost}};
    default: return {};
    }
}

std::vector<Goods> premiumRewards(int stage) {
    switch (stage) {
    case 1: return {Goods::powerUp("7d4x", 4, 96h), Goods::powerUp("5m10x", 10, 5min)};
    case 2: return {Goods::instantBullets("1h Instant Bullets", 1h), Goods::instantCash("1h", 1h)};
    case 3: return {{Kind::RareChest}, {Kind::LegendarySafe, 7}};
    case 4: return {Goods::powerUp("4h20x", 20, 4h), {Kind::RareCardPack}};
    case 5:
        return {Goods::instantBullets("1h Instant Bullets", 1h), Goods::instantCash("1h", 1h), {Kind::Diamonds, 2000}};
    case 6: return {Goods::powerUp("10m10x", 10, 10min), {Kind::LegendarySafe, 7}};
    case 7: return {Goods::powerUp("4h20x", 20, 4h), {Kind::EpicCardPack}};
    case 8: return {Goods::instantCash("1h", 1h), Goods::powerUp("5m50x", 50, 5min)};
    case 9: return {Goods::powerUp("5m1000x", 1000, 5min), {Kind::EpicChest}};
    case 10: return {{Kind::SuperMysteryBoost}};
    default: return {};
    }
}

bool isCollected(int row, bool premium) {
    return std::ranges::count(collectedRows(premium), row) > 0;
}

bool collect(int row, bool premium) {
    // With 60 points the stage is 2, so rows 0 and 1 are open and row 2 is refused.
    if (row < 0 || row >= stageNow() || isCollected(row, premium)) return false;
    if (premium && !isMember()) return false;
    // Noted before the grant, because grantAndSave also saves the list.
    collectedRows(premium).push_back(row);
    grantAndSave(premium ? premiumRewards(row + 1) : freeRewards(row + 1));
    return true;
}

bool endSeasonIfDue() {
    if (!HasMonthPassed(EventRankingController::getSeasonPassMonth())) return false;
    // The rows paid and the season that starts afresh, or neither: a kill in between would pay them twice.
    const SaveBatch batch;
    // Has to run while the points still stand, as stageNow reads them. Rows the player took
    // earlier are refused by collect, so just the remaining ones are paid.
    for (int row = 0; row < stageNow(); ++row) {
        collect(row, false);
        if (isMember()) collect(row, true);
    }
    SaveEventRanking& league = EventRankingController::record();
    // In UTC, as the month is compared in UTC.
    league.seasonPassMonth = GameClock::utcNow().ticks();
    league.totalSeasonPoints = 0;
    // A row number left here would make the same row count as collected in the new season.
    SuperManagerController::collectedRewards.clear();
    SuperManagerController::collectedPremiumRewards.clear();
    SuperManagerController::saveToJSON();
    EventRankingController::Save();
    return true;
}

double progress() {
    const int stage = stageNow();
    // At stage 10 there is no next divisor, so the last one is used again.
    const int divisor = barDivisors.at(static_cast<std::size_t>(std::min(stage, stages - 1)));
    const double fill =
        stage / 10.0 + EventRankingController::record().totalSeasonPoints / static_cast<double>(divisor) * 0.1;
    // Each stage is a tenth of the bar, less half a tenth once the first is reached. With 60
    // points: stage 2, divisor 80, 0.2 + 0.075 - 0.05 = 0.225. The clamp holds the bar at full
    // when the sum passes 1.
    return std::clamp(stage > 0 ? fill - 0.05 : fill, 0.0, 1.0);
}

} // namespace SeasonPass

} // namespace game
