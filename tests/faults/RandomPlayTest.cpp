#include "FaultsTest.h"
#include "engine/Engine.h"
#include "game/foundation/state/GameManager.h"

#include <cmath>
#include <random>

#include <fmt/format.h>

namespace faults {
namespace {

using RandomPlay = FaultsTest;

/// One thing that a player, or the machine under the game, might do; the window is 1080 by 2160 pixels.
std::string anyInput(std::mt19937& random) {
    const auto x = [&random] { return random() % 1080; };
    const auto y = [&random] { return random() % 2160; };
    switch (random() % 16) {
    case 0: return fmt::format("drag {} {} {} {}", x(), y(), x(), y());
    case 1: return "back";
    case 2: return "minimise\nwait 0.1\nrestore";
    case 3: return fmt::format("clock +{}", random() % 100'000);
    case 4: return fmt::format("clock -{}", random() % 4'000);
    case 5: return fmt::format("wait {}", 0.1 * (random() % 30));
    default: return fmt::format("tap {} {}\nwait 0.3", x(), y());
    }
}

void expectSoundBalances(const std::string& where) {
    for (const game::Location city : game::cities) {
        const double cash = game::GameManager::getCashMoney(city);
        EXPECT_TRUE(std::isfinite(cash) && cash >= 0) << where << ": cash " << cash;
    }
    EXPECT_GE(game::GameManager::getBossMoney(), 0) << where;
    EXPECT_GE(game::GameManager::getDiamonds(), 0) << where;
}

TEST_F(RandomPlay, NoInputBreaksTheGameOrItsBalances) {
    const int inputs = rounds(250, 333'334);
    for (const std::string_view save : {"plays/chapter-1", "hollywoodnormal", "fightplays/boss"}) {
        bootFrom(save);
        std::mt19937 random(21);
        for (int input = 0; input < inputs; ++input) {
            const std::string command = anyInput(random);
            const std::string where = fmt::format("{}, input {}: {}", save, input, command);
            SCOPED_TRACE(where);
            try {
                play(command);
            } catch (const std::runtime_error& error) {
                // The back key on the first screen closes the game, and the player starts it again.
                if (!std::string_view(error.what()).ends_with("the game has quit")) throw;
                boot();
            }
            if (input % 50 == 0) expectSoundBalances(where);
            ASSERT_EQ(takeFaults(), "");
        }
        expectSoundBalances(std::string(save));
    }
}

} // namespace
} // namespace faults
