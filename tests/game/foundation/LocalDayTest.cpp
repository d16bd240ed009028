#include "engine/base/Clock.h"
#include "game/foundation/time/CalendarDays.h"
#include "game/foundation/time/GameClock.h"
#include "game/shop/ShopItemsManager.h"
#include "game/shop/offers/VezazClubPanelController.h"
#include "game/social/league/EventInfoController.h"
#include "support/GameTest.h"

#include <date/tz.h>
#include <rapidcheck.h>

namespace game {
namespace {

using engine::DateTime;
using LocalDay = support::GameTest;

/// Sets the game's time anew: the machine's clock at that instant, in that zone, on a game that has seen no other.
void standAt(std::string_view zone, DateTime utc) {
    engine::clock().setZone(zone);
    engine::clock().simulate(utc);
    GameClock::forget();
}

struct NightOfAChange {
    std::string_view zone;
    /// What the player's clock shows, and which of its two readings where the hour repeats.
    std::string_view local;
    DateTime utc;
    double secondsToNextDay;
};

void PrintTo(const NightOfAChange& night, std::ostream* out) {
    *out << night.zone << " " << night.local;
}

DateTime utc(int year, int month, int day, int hour, int minute) {
    return {year, month, day, hour, minute, 0, DateTime::Kind::Utc};
}

constexpr double hour = 3600;

// clang-format off
const std::vector<NightOfAChange> nights{
    {"Europe/Berlin",       "2026-03-29 00:30 CET, the clocks go forward at 02:00",   utc(2026, 3, 28, 23, 30),  22.5 * hour},
    {"Europe/Berlin",       "2026-10-25 00:30 CEST, the clocks go back at 03:00",     utc(2026, 10, 24, 22, 30), 24.5 * hour},
    {"America/New_York",    "2026-03-08 00:30 EST, the clocks go forward at 02:00",   utc(2026, 3, 8, 5, 30),    22.5 * hour},
    {"America/New_York",    "2026-11-01 00:30 EDT, the clocks go back at 02:00",      utc(2026, 11, 1, 4, 30),   24.5 * hour},
    {"America/Santiago",    "2026-04-04 23:59 -03, before 24:00 becomes 23:00",       utc(2026, 4, 5, 2, 59),    61 * 60},
    {"America/Santiago",    "2026-04-04 23:59 -04, the hour over again",              utc(2026, 4, 5, 3, 59),    60},
    {"America/Santiago",    "2026-09-05 23:59 -04, midnight is skipped to 01:00",     utc(2026, 9, 6, 3, 59),    60},
    {"Australia/Lord_Howe", "2026-04-05 00:30 +11, half an hour back at 02:00",       utc(2026, 4, 4, 13, 30),   24 * hour},
    {"Australia/Lord_Howe", "2026-10-04 00:30 +1030, half an hour forward at 02:00",  utc(2026, 10, 3, 14, 0),   23 * hour},
};
// clang-format on

class NightsOfAChange : public LocalDay, public testing::WithParamInterface<NightOfAChange> {};

TEST_P(NightsOfAChange, CountTheRealSecondsToTheNextLocalDayAndTheClubPaysThen) {
    const NightOfAChange& night = GetParam();
    standAt(night.zone, night.utc);
    EXPECT_DOUBLE_EQ(secondsToNextLocalDay(), night.secondsToNextDay);

    // A member who collected earlier that local day gets the next gift at the real local midnight, and not before.
    ShopItemsManager::timeSinceLastLoginVezazClub = GameClock::localNow().ticks();
    engine::clock().shift(engine::TimeSpan::fromSeconds(night.secondsToNextDay - 1));
    EXPECT_EQ(VezazClubPanelController::getTotalDaysSinceLastCollect(), 0) << GameClock::localNow().toIso();
    EXPECT_DOUBLE_EQ(secondsToNextLocalDay(), 1);
    engine::clock().shift(engine::TimeSpan::fromSeconds(1));
    EXPECT_EQ(VezazClubPanelController::getTotalDaysSinceLastCollect(), 1) << GameClock::localNow().toIso();
}

INSTANTIATE_TEST_SUITE_P(Zones, NightsOfAChange, testing::ValuesIn(nights));

TEST_F(LocalDay, TheWaitForTheWeekendLeagueRunsToThePlayersOwnFriday) {
    // A Thursday at noon UTC: Friday begins eleven hours later in Berlin and sixteen hours later in New York.
    for (const auto& [zone, wait] : {std::pair{"Europe/Berlin", "11h"}, {"America/New_York", "16h"}, {"UTC", "12h"}}) {
        standAt(zone, utc(2026, 3, 26, 12, 0));
        EXPECT_EQ(EventInfoController::GetTimeStringUntilFriday(), wait) << zone;
    }
}

/// The plain reading of a local day's start: the first second at which the zone's clock shows a later date than it
/// shows now, found by looking at its clock minute by minute and then second by second.
std::int64_t modelSecondsToNextDay(const date::time_zone& zone, date::sys_seconds now) {
    const auto dateAt = [&zone](date::sys_seconds instant) { return date::floor<date::days>(zone.to_local(instant)); };
    const auto today = dateAt(now);
    auto instant = now;
    while (dateAt(instant + std::chrono::minutes(1)) <= today)
        instant += std::chrono::minutes(1);
    while (dateAt(instant) <= today)
        instant += std::chrono::seconds(1);
    return (instant - now).count();
}

/// A zone of the database, and a moment of 2000 to 2037 in it: near one of its changes of clock more often than not.
struct Moment {
    const date::time_zone* zone;
    date::sys_seconds instant;
};

rc::Gen<Moment> moments() {
    const auto& zones = date::get_tzdb().zones;
    const auto firstInstant = date::sys_days(date::year(2000) / 1 / 1).time_since_epoch().count() * 86400LL;
    const auto lastInstant = date::sys_days(date::year(2037) / 12 / 31).time_since_epoch().count() * 86400LL;
    return rc::gen::apply(
        [&zones](std::size_t zoneIndex, std::int64_t seconds, bool nearAChange, int fromTheChange) {
            const date::time_zone& zone = zones[zoneIndex];
            date::sys_seconds instant{std::chrono::seconds(seconds)};
            if (nearAChange) {
                const auto change = zone.get_info(instant).end;
                if (change < date::sys_days(date::year(2038) / 1 / 1))
                    instant = change + std::chrono::seconds(fromTheChange);
            }
            return Moment{&zone, instant};
        },
        rc::gen::inRange<std::size_t>(0, zones.size()), rc::gen::inRange(firstInstant, lastInstant),
        rc::gen::arbitrary<bool>(), rc::gen::inRange(-26 * 3600, 26 * 3600));
}

TEST_F(LocalDay, TheCountdownToTheNextLocalDayIsTheRealTimeUntilTheZoneShowsTheNextDate) {
    const bool held = rc::check("seconds to the next local day", [] {
        const Moment moment = *moments();
        standAt(moment.zone->name(),
                DateTime::fromUnixSeconds(static_cast<double>(moment.instant.time_since_epoch().count())));
        RC_ASSERT(secondsToNextLocalDay() == static_cast<double>(modelSecondsToNextDay(*moment.zone, moment.instant)));
    });
    EXPECT_TRUE(held);
}

} // namespace
} // namespace game
