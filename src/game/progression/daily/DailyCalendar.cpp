/*
 * Decides which daily reward is due, when it may be taken, and grants it. Two preferences carry
 * the state: the index of the next day and the moment of the last collection. Readiness and the
 * restart after a missed day are both worked out from that moment, on every call. Callers check
 * IsRewardReady before collect, which does not check it itself.
 */
#include "game/progression/daily/DailyCalendar.h"

#include "engine/base/Numbers.h"
#include "game/capos/shards/CapoKeyManager.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/online/analytics/EventTrackingBase.h"
#include "game/foundation/time/StoredTime.h"
#include "game/shop/ShopItemsManager.h"

namespace game {

namespace DailyCalendar {
namespace {

using namespace std::chrono_literals;
using Kind = Goods::Kind;
using platform::preferences;

constexpr std::chrono::milliseconds timeToWait = 24h;
constexpr StoredTime lastCollection{"LastButtonClick"};
/// Older games counted the day from where the clock stood when it was first found behind the last collection; such a
/// moment stands in for the collection itself.
constexpr StoredTime clockFoundBehind{"DailyRewardClockBehind"};
constexpr std::string_view dayKey = "NumberOfRewards";

std::chrono::milliseconds sinceLastCollection() {
    // Moves the old moment over once: it overwrites the last collection and is then deleted, so
    // later calls go straight to the elapsed time.
    if (clockFoundBehind.isSet()) {
        platform::preferences().setString(lastCollection.key, platform::preferences().getString(clockFoundBehind.key));
        clockFoundBehind.clear();
    }
    return lastCollection.elapsed();
}

void reportFirstCollection() {
    // The key is written before the event goes out, so the report is made once per set of
    // preferences.
    if (preferences().hasKey("TutorialDailyReward")) return;
    preferences().setInt("TutorialDailyReward", 1);
    EventTrackingBase::startTutorialEventRequest({TutorialStep::DailyRewardCollected, std::string(firstSceneId)});
}

} // namespace

std::span<const Goods> rewards() {
    const auto money = [](int amount) { return Goods{Kind::BossMoney, amount}; };
    const auto masterKeys = [](int amount) { return Goods{Kind::MasterKey, amount}; };
    const Goods safe{Kind::LegendarySafe};
    const Goods keys{Kind::LegendaryKey, 20};
    const Goods chest{Kind::RareChest};
    const Goods ticket{Kind::Ticket};
    const Goods cash = Goods::instantCash("1h Instant Cash", 1h);
    const Goods bullets = Goods::instantBullets("1h Instant Bullets", 1h);
    const Goods twofold = Goods::powerUp("1h2x", 2, 1h);
    const Goods tenfold = Goods::powerUp("1h10x", 10, 1h);
    // clang-format off
    static const std::array days{
        money(100), twofold,    safe,    keys, cash,       safe,       money(500),
        bullets,    money(100), chest,   keys, cash,       safe,       masterKeys(10),
        money(100), ticket,     bullets, keys, cash,       money(250), masterKeys(10),
        money(100), safe,       bullets, safe, money(250), tenfold,    masterKeys(40),
    };
    // clang-format on
    return days;
}

int nextDay() {
    // A stored number outside the table is pulled back into it: 40 becomes 27, the last day.
    return std::clamp(preferences().getInt(dayKey), 0, static_cast<int>(rewards().size()) - 1);
}

bool IsRewardReady() {
    return sinceLastCollection() > timeToWait;
}

double secondsUntilReady() {
    // Zero or negative once the wait is over. With the clock set back, the elapsed time is
    // negative and the result exceeds 24 hours.
    return std::chrono::duration<double>(timeToWait - sinceLastCollection()).count();
}

bool restartIfMissed() {
    // Stays true until the next collection, because only the day is reset and not the moment. A
    // player who has never collected counts as missed too, and starts at day 0.
    const bool missed = sinceLastCollection() > 2 * timeToWait;
    if (missed) preferences().setInt(dayKey, 0);
    return missed;
}

Goods collect(int factor) {
    // The reward and the day that it takes, in the preferences, reach the disk together.
    const SaveBatch batch;
    reportFirstCollection();
    const int day = nextDay();
    // A copy, so that the factor does not change the shared table: day 0 with factor 2 grants 200
    // and the table still says 100.
    Goods reward = rewards()[static_cast<std::size_t>(day)];
    reward.amount *= factor;
    reward.grant();
    lastCollection.setToNow();
    // After day 27 the index wraps to 0 and the calendar starts over.
    preferences().setInt(dayKey, (day + 1) % static_cast<int>(rewards().size()));

    ShopItemsManager::SaveShopItemsToJSON();
    CapoKeyManager::saveToJson();
    SaveLoadManager::saveGameAndScene();
    preferences().save();
    return reward;
}

} // namespace DailyCalendar

} // namespace game
