/*
 * Checks dates, time stamps, the game clock and the wall clock that follows it. Most tests drive
 * the shared clock, setting its zone, scale or time and then reading WallClock or DateTime. The
 * last one makes a Clock of its own and changes the process's TZ instead, so it has to put that
 * variable back.
 */
#include "engine/base/Clock.h"
#include "engine/base/DateTime.h"
#include "engine/base/WallClock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <limits>
#include <string>

namespace engine {
namespace {

class TimeTest : public testing::Test {
    // The clock is shared by the whole process, so a zone or scale left by one test would reach
    // the next.
    void SetUp() override { clock().reset(); }
    void TearDown() override { clock().reset(); }
};

TEST_F(TimeTest, TicksCountFromTheYearOne) {
    EXPECT_EQ(DateTime(1970, 1, 1).ticks(), 621'355'968'000'000'000);
    const DateTime leapDay = DateTime::fromUnixSeconds(1'709'251'199);
    EXPECT_EQ(leapDay.format("dddd, d MMMM yyyy HH:mm:ss"), "Thursday, 29 February 2024 23:59:59");
    EXPECT_EQ(leapDay.dayOfYear(), 60);
    EXPECT_EQ(leapDay.unixMilliseconds(), 1'709'251'199'000);
    // February 2025 has no 29th, so twelve months on from the leap day stops at the 28th.
    EXPECT_EQ(leapDay.addMonths(12).date(), DateTime(2025, 2, 28));
    EXPECT_THROW(DateTime(2025, 2, 29), std::out_of_range);
}

TEST_F(TimeTest, ArithmeticStopsAtTheEndsOfTheCalendar) {
    EXPECT_EQ(DateTime().addDays(-1), DateTime());
    EXPECT_EQ(WallClock::localNow().addSeconds(std::numeric_limits<double>::infinity()).year(), 9999);
    // A NaN adds nothing, while infinity runs to the last year.
    EXPECT_EQ(WallClock::localNow().addSeconds(std::numeric_limits<double>::quiet_NaN()), WallClock::localNow());
    EXPECT_EQ(DateTime(std::numeric_limits<std::int64_t>::min()), DateTime());
}

TEST_F(TimeTest, TimeStampsReadBackAsTheyWereWritten) {
    clock().setZone("Europe/Berlin");
    for (const char* text : {"0001-01-01T00:00:00", "2026-01-05T12:00:00.25Z", "2026-01-05T13:00:00.0000001+01:00",
                             "2026-03-29T01:30:00+01:00", "2026-03-29T03:30:00+02:00"}) {
        // A failed parse falls back to tick 1, since tick 0 would print as the first text and hide
        // the failure.
        EXPECT_EQ(DateTime::parse(text).value_or(DateTime(1)).toIso(), text);
    }
    // Midnight at -05:30 is 05:30 UTC, and Berlin is two hours ahead in July: 07:30.
    EXPECT_EQ(DateTime::parse("\"2026-07-01T00:00:00-05:30\""), DateTime(2026, 7, 1, 7, 30));
    EXPECT_EQ(DateTime::parse(DateTime(2026, 11, 2, 3, 4, 5).toString()), DateTime(2026, 11, 2, 3, 4, 5));
    for (const char* text : {"", "\"", "soon", "2026-13-01", "2026-01-05T25:00:00", "2026-01-05 and more"}) {
        EXPECT_FALSE(DateTime::parse(text)) << text;
    }
}

TEST_F(TimeTest, TimeScaleStopsGameTimeButNotTheWallClock) {
    const DateTime start = WallClock::utcNow();
    clock().advance(0.5);
    clock().setTimeScale(0);
    clock().advance(0.25);

    // Only the first step of 0.5 ran at full scale. Unscaled time and the wall clock take both
    // steps, 0.5 + 0.25 = 0.75.
    EXPECT_EQ(clock().time(), 0.5);
    EXPECT_EQ(clock().deltaTime(), 0);
    EXPECT_EQ(clock().unscaledTime(), 0.75);
    EXPECT_EQ(clock().frameCount(), 2);
    EXPECT_EQ((WallClock::utcNow() - start).totalSeconds(), 0.75);
}

TEST_F(TimeTest, LocalTimeFollowsTheZoneIntoSummer) {
    clock().setZone("America/New_York");
    EXPECT_EQ(WallClock::localNow().hour(), 7);
    // The reset clock stands in winter; 180 days later summer time shows the same time of day an
    // hour further on.
    clock().shift(TimeSpan::fromDays(180));
    EXPECT_EQ(WallClock::localNow().hour(), 8);
    EXPECT_EQ(WallClock::localNow().unixSeconds(), WallClock::utcNow().unixSeconds());
    EXPECT_THROW(clock().setZone("Nowhere/Town"), std::invalid_argument);
}

TEST_F(TimeTest, TheMachinesLocalDayBeginsWhereItsOwnClockShowsMidnight) {
    // The C library takes the zone from TZ before the machine's own; the day's start must follow the same zone.
    const char* const formerZone = std::getenv("TZ");
    // A later setenv may invalidate the pointer from getenv, so the text is copied first; after
    // that the pointer only tells whether TZ was set.
    const std::string kept = formerZone ? formerZone : "";
    for (const char* zone : {"America/New_York", ":Europe/Berlin", "Asia/Kolkata", "Australia/Lord_Howe"}) {
        setenv("TZ", zone, 1);
        // Makes the C library take up the changed TZ.
        tzset();
        const Clock machine;
        const DateTime start =
            machine.localDayStart(DateTime(2026, 3, 9), DateTime(2026, 3, 7, 0, 0, 0, DateTime::Kind::Utc));
        const auto shownAt = [&machine](DateTime utc) {
            return (utc + machine.utcOffsetAt(utc)).format("yyyy-MM-dd HH:mm:ss");
        };
        EXPECT_EQ(shownAt(start), "2026-03-09 00:00:00") << zone;
        EXPECT_EQ(shownAt(start - TimeSpan::fromSeconds(1)), "2026-03-08 23:59:59") << zone;
    }
    // An unset TZ and an empty one can mean different zones, so the variable is removed if it was
    // not there before.
    if (formerZone) {
        setenv("TZ", kept.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

} // namespace
} // namespace engine
