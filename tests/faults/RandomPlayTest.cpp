#include "FaultsTest.h"
#include "drive/Sight.h"
#include "engine/Engine.h"
#include "engine/base/Json.h"

#include <algorithm>
#include <cctype>
#include <random>

#include <fmt/format.h>

namespace faults {
namespace {

/// What a player taps on the way back to a business, the first of them that is there: whatever closes the panel on
/// top, then the way out of the map, a mini game or a fight.
constexpr std::array<std::string_view, 11> wayHome{
    "ExitButton",    "CloseButton",    "Close_Button",     "Exit", "Close", "BackButton", "OkButton", "QuitButton",
    "MissOutButton", "CloseMapButton", "ProductionButton",
};
constexpr int mostTapsHome = 40;

/// The name that a path ends in, without its place among namesakes or the mark of a copy.
std::string_view ownName(std::string_view path) {
    std::string_view name = path.substr(path.rfind('/') + 1);
    name = name.substr(0, name.find('['));
    if (name.ends_with("(Clone)")) name.remove_suffix(std::string_view("(Clone)").size());
    return name;
}

/// The tappable objects on the way home, the likeliest first.
std::vector<std::string> waysHome() {
    const engine::Json screen = engine::Json::parse(drive::describeScreen());
    std::vector<std::string> paths;
    for (const std::string_view step : wayHome) {
        for (const engine::Json& object : screen["objects"]) {
            const std::string& path = object["path"].asString();
            if (object.contains("tappable") && ownName(path) == step) paths.push_back(path);
        }
    }
    return paths;
}

bool isAtABusiness() {
    return engine::scenes().count() == 1 && engine::scenes().base().name().starts_with("Scene_");
}

class RandomPlay : public FaultsTest {
protected:
    /// If the commands close the game, the player starts it again.
    void playOrStartAgain(std::string_view commands) {
        try {
            play(commands);
        } catch (const std::runtime_error& error) {
            // The back key on the first screen closes the game, and so may a tap on the way home.
            if (!std::string_view(error.what()).ends_with("the game has quit")) throw;
            boot();
        }
    }

    /// Taps the way back to a business as a player would; false if there is none within `mostTapsHome` taps.
    bool tapBackToABusiness() {
        for (int tap = 0; tap < mostTapsHome && !isAtABusiness(); ++tap)
            tapOnTheWayHome();
        return isAtABusiness();
    }

private:
    /// The first way that takes the tap; a button under a fading panel, say, may not.
    void tapOnTheWayHome() {
        for (const std::string& path : waysHome()) {
            try {
                playOrStartAgain(fmt::format("tap \"{}\"\nwait 1", path));
                return;
            } catch (const std::runtime_error&) {
                continue;
            }
        }
        play("wait 1");
    }
};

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

/// Early, middle and late games: the first chapter, the first hour's end, the third chapter, the second city, the
/// fights, the clans, the gallery's chapter and the late game of chapter 44.
const std::vector<std::string_view> saves{
    "plays/chapter-1",    "tutorial-done",     "chapter-3",       "hollywoodnormal", "hollywooddeliver",
    "fightplays/fights",  "fightplays/crew",   "fightplays/boss", "clans-boss",      "minigames-chapter16",
    "minigames-marksman", "minigames-veteran", "chapter-44",
};

class RandomPlayFrom : public RandomPlay, public testing::WithParamInterface<std::size_t> {};

// A million inputs in the long run, shared among the saves.
TEST_P(RandomPlayFrom, NoInputBreaksTheGameOrItsBalances) {
    const std::string_view save = saves[GetParam()];
    const int inputs = rounds(100, 1'000'000 / static_cast<int>(saves.size()) + 1);
    bootFrom(save);
    std::mt19937 random(21 + static_cast<unsigned>(GetParam()));
    for (int input = 0; input < inputs; ++input) {
        const std::string command = anyInput(random);
        const std::string where = fmt::format("{}, input {}: {}", save, input, command);
        SCOPED_TRACE(where);
        playOrStartAgain(command);
        if (input % 50 == 0) expectSoundBalances(where);
        ASSERT_EQ(takeFaults(), "");
    }
    expectSoundBalances(std::string(save));
    EXPECT_TRUE(tapBackToABusiness()) << save << ": stuck on " << drive::describeScreen();
    EXPECT_EQ(takeFaults(), "");
}

INSTANTIATE_TEST_SUITE_P(Saves, RandomPlayFrom, testing::Range<std::size_t>(0, saves.size()),
                         [](const testing::TestParamInfo<std::size_t>& info) {
                             std::string name(saves[info.param]);
                             std::ranges::replace_if(name, [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

} // namespace
} // namespace faults
