#include "FaultsTest.h"
#include "engine/Engine.h"
#include "game/foundation/state/GameManager.h"

#include <functional>

namespace faults {
namespace {

using engine::TimeSpan;
using game::GameManager;

constexpr std::string_view playAWhile = R"(wait 12
tap 540 1300
wait 0.5
minimise
wait 0.5
restore
wait 2
back
wait 1)";

struct ClockChange {
    std::string name;
    /// Where the clock stands when play begins.
    std::string start;
    /// During play; then the game plays on.
    std::function<void()> change;
    /// Afterwards, to come back to the time of `change`, if it went away from it.
    std::function<void()> back;
};

void shift(TimeSpan amount) {
    engine::clock().shift(amount);
}

const std::vector<ClockChange> changes{
    {"a year back", "2026-03-10T12:00:00Z", [] { shift(TimeSpan::fromDays(-365)); },
     [] { shift(TimeSpan::fromDays(365)); }},
    {"ten years on", "2026-03-10T12:00:00Z", [] { shift(TimeSpan::fromDays(3652)); }, {}},
    {"the zone changed", "2026-03-10T12:00:00Z", [] { engine::clock().setZone("Pacific/Kiritimati"); },
     [] { engine::clock().setZone("Pacific/Pago_Pago"); }},
    {"midnight", "2026-03-10T23:59:40Z", [] {}, {}},
    {"a month's end", "2026-02-28T23:59:40Z", [] {}, {}},
};

class Clocks : public FaultsTest {
protected:
    void playThrough(const std::string& where) {
        play(playAWhile);
        expectSoundBalances(where);
        EXPECT_EQ(takeFaults(), "") << where;
    }
};

TEST_F(Clocks, NoChangeOfTheClockLocksThePlayOrPaysADayTwice) {
    for (const ClockChange& clockChange : changes) {
        bootFrom("plays/chapter-1");
        engine::clock().simulate(engine::DateTime::parse(clockChange.start).value());
        playThrough(clockChange.name);
        const int loginDays = GameManager::GetLoginDays();
        const int diamonds = GameManager::getDiamonds();

        clockChange.change();
        playThrough(clockChange.name);
        if (clockChange.back) {
            clockChange.back();
            playThrough(clockChange.name + ", and back");
            EXPECT_LE(GameManager::GetLoginDays(), loginDays + 1) << clockChange.name;
            EXPECT_LE(GameManager::getDiamonds(), diamonds) << clockChange.name;
        }
        restart();
        open("StartAnimation");
        playThrough(clockChange.name + ", after a restart");
        // The business is still there for the player.
        EXPECT_TRUE(switchTo("Scene_A1")) << clockChange.name;
        engine::clock().setZone("UTC");
    }
}

} // namespace
} // namespace faults
