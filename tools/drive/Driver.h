#pragma once

#include "app/GameRun.h"
#include "engine/core/Geometry.h"

#include <functional>
#include <iosfwd>
#include <span>
#include <vector>

namespace engine {
class Renderer;
}

namespace drive {

/// Operates a run of the game as a player would, one command at a time, on a simulated clock. It can set no state.
/// docs/testing.md lists the commands.
class Driver {
public:
    /// `size` is that of the imagined window, as "1080x2160". With `drawsEachFrame` every frame is drawn at that size
    /// with the renderer of the screenshots, as a window draws it, so that the program holds what a window holds.
    Driver(app::GameRun& run, std::string_view size, bool drawsEachFrame = false);
    ~Driver();

    /// Gives the answer of a command that has one. Throws for a command that fails.
    std::string execute(std::string_view line);
    /// Stops at the first error, and throws it with its line.
    void playScript(std::string_view text, const std::filesystem::path& file);
    void playFile(const std::filesystem::path& file);
    /// Answers each line with one line, and tells whether all were "ok".
    bool converse(std::istream& commands, std::ostream& answers);

private:
    using Arguments = std::span<const std::string>;
    using Lines = std::span<const std::string_view>;

    struct Command {
        std::string_view name;
        std::size_t leastArguments;
        std::size_t mostArguments;
        void (Driver::*action)(Arguments);
    };

    static std::span<const Command> commands();

    void wait(Arguments arguments);
    void until(Arguments arguments);
    void untilGone(Arguments arguments);
    void untilScene(Arguments arguments);
    void tap(Arguments arguments);
    void aim(Arguments arguments);
    void drag(Arguments arguments);
    void wheel(Arguments arguments);
    void type(Arguments arguments);
    void back(Arguments arguments);
    void minimise(Arguments arguments);
    void restore(Arguments arguments);
    void moveClock(Arguments arguments);
    void expect(Arguments arguments);
    void expectGrey(Arguments arguments);
    void tree(Arguments arguments);
    void state(Arguments arguments);
    void listFaults(Arguments arguments);
    void shot(Arguments arguments);
    void check(Arguments arguments);
    void include(Arguments arguments);
    void quit(Arguments arguments);

    std::string perform(const std::vector<std::string>& words);
    /// Plays the lines from `first` up to `last`, blocks and all.
    void playLines(Lines lines, std::size_t first, std::size_t last);
    void playRepeat(const std::vector<std::string>& words, Lines lines, std::size_t opening, std::size_t end);
    void playWhile(const std::vector<std::string>& words, Lines lines, std::size_t opening, std::size_t end);
    void playIf(const std::vector<std::string>& words, Lines lines, std::size_t opening, std::size_t end);
    /// Runs `action` for the line at `index` of the innermost script, and names that line in its error.
    void atLine(std::size_t index, const std::function<void()>& action) const;
    /// Leaves the outermost `while` block whose path is gone.
    void leaveEndedLoops() const;

    void press(engine::Vec2 point);
    void step(double seconds);
    engine::Renderer& painter();
    void runFrames(std::int64_t count);
    void waitFor(Arguments arguments, std::string_view otherwise, const std::function<bool()>& condition);
    void requireOpenWindow() const;

    app::GameRun& run;
    glm::ivec2 pixels;
    bool drawsEachFrame;
    std::unique_ptr<engine::Renderer> renderer;
    /// The scripts that are being played, the innermost last.
    std::vector<std::filesystem::path> scripts;
    /// The paths of the `while` blocks being played, the outermost first.
    std::vector<std::string> loops;
    /// The time that has passed in the game's frames, minimised or not, whatever the wall clock was set to.
    double secondsPlayed = 0;
    std::string answer;
};

} // namespace drive
