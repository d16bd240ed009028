/*
 * Plays the game without a window from a script and reports the result as the exit code. The
 * command line fills one Options value, which play then works through in a fixed order: clocks and
 * seed first, then the run, the failures asked for, the driver and the tool, and last the script.
 * When the run is over, the clocks are written down beside the save, where setClock picks them up
 * the next time.
 */
#include "drive/Driver.h"
#include "drive/StoppedClock.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/core/Faults.h"
#include "game/devtools/DevTools.h"
#include "platform/files/Disk.h"
#include "platform/net/Http.h"
#include "platform/net/Network.h"
#include "platform/store/Store.h"
#include "platform/video/RewardedVideos.h"
#include "wire/CommandLine.h"

#include <fstream>

#include <fmt/format.h>

namespace {

// The initial values here are the defaults of the command line. An empty now, losingAnswer, tool
// or keptWrites means that the option was not given.
struct Options {
    app::GameRun::Options run;
    std::uint64_t seed = 1;
    std::string now;
    bool rebooted = false;
    std::string zone = "UTC";
    std::string size = "1080x2160";
    bool drawsEachFrame = false;
    int failingPurchases = 0;
    int failingVideos = 0;
    bool offline = false;
    std::string losingAnswer;
    std::string tool;
    std::filesystem::path keptWrites;
    std::string script;
};

// Goes from the general to the particular: reset, zone, wall time, recorded boot, and the reboot
// last, so that it acts on the recorded boot and is not replaced by it. A time given with --now
// takes the place of the recorded wall time but leaves the recorded boot in force.
void setClock(const Options& options) {
    engine::clock().reset();
    engine::clock().setZone(options.zone);

    const drive::StoppedClock stopped(options.run.dataFolder);
    const std::optional<engine::DateTime> start = options.now.empty() ? stopped.wallTime() : drive::timeOf(options.now);
    // With neither --now nor a recorded time, the wall clock stays as the reset left it.
    if (start) engine::clock().simulate(start->toUtc());
    // A restart of the game alone goes on in the same start of the machine, whose boot clock has counted on.
    if (const auto boot = stopped.boot()) engine::clock().simulateBoot(boot->number, boot->reading);
    if (options.rebooted) engine::clock().reboot();
}

/// Before the game writes a file of the data folder, its new bytes go whole into the folder `kept`, as
/// kept/<the file's path in the data folder>/<the number of the write>, so that a trial which kills the driver can tell
/// each file's old self and its new self from anything else.
void keepEachWrite(const std::filesystem::path& data, const std::filesystem::path& kept) {
    // The relative path below is worked out from the text of both paths, so both must be absolute
    // and normalised. With data folder "save", a write to "save/./a.json" goes to the folder
    // kept/a.json.
    const std::filesystem::path dataPath = std::filesystem::absolute(data).lexically_normal();
    // The watcher is called after this function has returned, so it holds its own copies of the
    // paths. Its one count runs over all files: if a.json is written first and b.json second, the
    // copies are a.json/000001 and b.json/000002, which shows the order across files.
    platform::Disk::watchWrites(
        [dataPath, kept, count = 0](const std::filesystem::path& file, std::string_view bytes) mutable {
            const std::filesystem::path place = std::filesystem::absolute(file).lexically_normal();
            const std::filesystem::path folder = kept / place.lexically_relative(dataPath);
            std::filesystem::create_directories(folder);
            const std::filesystem::path copy = folder / fmt::format("{:06}", ++count);
            // The bytes go under a temporary name first, so a kill in the middle of writing leaves
            // a ".part" file and not a short copy under a finished number.
            const std::filesystem::path partial = copy.string() + ".part";
            // The temporary stream closes at the end of this statement, so the bytes have left its
            // buffer before the rename.
            std::ofstream(partial, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            std::filesystem::rename(partial, copy);
        });
}

// An exception from a script file becomes a message and false, so that play still quits the run
// and records the clocks.
bool playScript(drive::Driver& driver, const std::string& script) {
    if (script == "-") return driver.converse(std::cin, std::cout);
    try {
        driver.playFile(script);
        return true;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return false;
    }
}

/// As the game's own command line opens it: a simulator alone, having reported, and any other over the game.
void openTool(const game::DevTools::Tool& tool, app::GameRun& run) {
    if (tool.isSimulator) {
        run.simulate(tool);
    } else {
        game::DevTools::openOverGame(tool);
    }
}

// Takes its options by value because a simulator replaces the run's part of them.
int play(Options options) {
    setClock(options);
    engine::random().seed(options.seed);

    const auto tool = game::DevTools::find(options.tool);
    // Thrown before the run exists, so a mistyped tool leaves the clock record of the folder as it
    // was.
    if (!options.tool.empty() && !tool) throw std::runtime_error("no tool is called " + options.tool);
    // Must come before the write watcher and the run, since both read options.run.
    if (tool && tool->isSimulator) options.run = app::GameRun::forSimulator(options.run);

    // Set before the run is built, so that files written during its construction are copied too.
    if (!options.keptWrites.empty()) keepEachWrite(options.run.dataFolder, options.keptWrites);
    bool played = false;
    {
        // The inner block destroys the driver and then the run it was built on, both before the
        // clocks are recorded.
        app::GameRun run(options.run);
        // The failures are armed before the first command: with --failing-purchases 2, the
        // script's first two purchases fail and the third can succeed.
        platform::store().failNextPurchases(options.failingPurchases);
        platform::videos().failNextShow(options.failingVideos);
        if (options.offline) platform::network().setView(platform::NetworkView::loopbackOnly());
        if (!options.losingAnswer.empty()) platform::http().loseNextAnswers(options.losingAnswer);
        drive::Driver driver(run, options.size, options.drawsEachFrame);
        if (tool) openTool(*tool, run);
        played = playScript(driver, options.script);
        run.quit();
    }
    // Reached after a failed script file too, so the next run goes on from where that one stopped.
    drive::keepStoppedClock(options.run.dataFolder);
    // A script that played to its end still gives 1 if a fault was collected on the way.
    return played && engine::faults().empty() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    Options chosen;
    CLI::App options("Plays Corvado from a script, without a window, on a simulated clock. See docs/testing.md.",
                     "corvado-drive");
    options.add_option("--data", chosen.run.dataFolder, "The folder for saves and settings")->required();
    // The default shown in the help is taken from the field's value at this moment, so changing
    // the initial value in Options changes the help with it.
    options.add_option("--seed", chosen.seed, "Of all chance")->capture_default_str();
    options.add_option("--now", chosen.now,
                       "By default where the last run on the folder stopped, or 2026-01-05T12:00:00Z");
    options.add_flag("--reboot", chosen.rebooted,
                     "The machine has restarted since the last run on the folder: its boot clock starts again");
    options.add_option("--zone", chosen.zone, "Such as Europe/Berlin")->capture_default_str();
    options.add_option("--size", chosen.size, "Of the window, in pixels")->capture_default_str();
    options.add_flag("--draw", chosen.drawsEachFrame,
                     "Draws every frame at the window's size with the renderer of the screenshots, as a window does");
    options.add_option("--language", chosen.run.language,
                       "That of the machine, as German, where the player has chosen none; by default English");
    options.add_option("--server", chosen.run.server, "A URL, or \"none\"; by default the game runs its own");
    options
        .add_option("--failing-purchases", chosen.failingPurchases,
                    "How many purchases of this run end in a store error before the store sells again")
        ->capture_default_str();
    options
        .add_option("--failing-videos", chosen.failingVideos,
                    "How many videos of this run fail to show before they play again")
        ->capture_default_str();
    options.add_flag("--offline", chosen.offline,
                     "The machine has loopback alone, and no network; the game's own server still answers");
    options.add_option("--lose-answer", chosen.losingAnswer,
                       "Loses the answer to the first request of this run whose address holds this text, after the "
                       "server has acted on it");
    options.add_option("--tool", chosen.tool,
                       "Opens a developer's tool, as corvado --tool does: " + game::DevTools::names());
    options.add_option("--keep-writes", chosen.keptWrites,
                       "A folder that gets a copy of each file's new bytes before the game writes them");
    options.add_option("script", chosen.script, "A file of commands, or - to answer standard input")->required();
    // The lambda refers to chosen and does not copy it, because parsing fills in the values after
    // the lambda is made.
    return wire::runProgram(options, argc, argv, [&] { return play(chosen); });
}
