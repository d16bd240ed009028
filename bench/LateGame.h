#pragma once

#include "app/GameRun.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace bench {

constexpr double frameSeconds = 1.0 / 60;

/// The game on a copy of a late save, in a data folder of its own beside the system's temporary files, with the clock
/// where the save was left. The save is the campaign player's on reaching the first chapter of Las Vegas: three cities
/// of businesses, a squad at the top of the ladder, and five weeks of tasks, cards and offers behind it.
class LateGame {
public:
    static constexpr std::string_view save = "chapter-44";
    /// Where the save stands: the first business of Las Vegas.
    static constexpr std::string_view business = "Scene_A4";

    /// `attached` as the player's own game, whose writes wait until the disk holds them.
    explicit LateGame(bool attached = false);
    LateGame(const LateGame&) = delete;
    LateGame& operator=(const LateGame&) = delete;
    ~LateGame();

    /// Loads the scene alone and plays it in for ten seconds; a business greets the player with what it earned since
    /// the save, which is collected as it stands. Throws std::runtime_error unless that scene alone is
    /// then loaded, so that a benchmark never measures a panel that the save put in front of it.
    void open(std::string_view scene);
    /// The time that the frame took, in seconds.
    double step();
    app::GameRun& run() { return *game; }

private:
    void collectWhatWasEarnedAway();

    std::filesystem::path folder;
    std::optional<app::GameRun> game;
};

/// The names of the scenes loaded, as "Scene_A4 + WelcomeBackScene".
std::string loadedScenes();

} // namespace bench
