/*
 * Plays commands, given as lines of text by a script or a conversation, against a run of the game
 * on simulated time. A line is split into words and looked up in a table of names, argument counts
 * and member functions, which leave a reply, if there is one, in `answer`. Script lines go the
 * same way, but the `repeat`, `while` and `if` blocks are played by recursion over the same list
 * of lines. The stacks `scripts` and `loops` hold what is being played, for error lines, relative
 * includes and leaving a wait early.
 */
#include "drive/Driver.h"

#include "drive/Aim.h"
#include "drive/Check.h"
#include "drive/GameState.h"
#include "drive/Sight.h"
#include "engine/base/Clock.h"
#include "engine/base/Strings.h"
#include "engine/core/Faults.h"
#include "engine/core/Scenes.h"
#include "engine/graphics/Renderer.h"
#include "engine/input/Input.h"
#include "engine/scenefile/Assets.h"
#include "engine/widgets/Control.h"

#include <cmath>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <iomanip>
#include <iostream>
#include <sstream>

namespace drive {
namespace {

using engine::input;
using engine::Vec2;

constexpr double framesPerSecond = 60;
constexpr double defaultPatienceSeconds = 30;
// Keeps a time countable in frames: 1e11 s are 6e12 frames, which fit in 64 bits.
constexpr double largestNumber = 1e11;
constexpr int dragFrames = 12;
/// The finger rests before it lifts, so that a list stays where it was dragged to.
constexpr int restFrames = 12;
// Counts the scripts open at once, not the includes in all, so a script may include others one
// after another without end.
constexpr std::size_t deepestInclude = 32;
constexpr std::size_t mostIncludeValues = 8;
constexpr int largestPicture = 8192;

// The words of a line, where quotes hold a word with spaces together and a # at the start of a
// word begins a remark. So `tap "Big Button" # go` gives two words, while a # inside a word stays
// part of it. An empty line or a mere remark gives none.
std::vector<std::string> splitCommand(std::string_view line) {
    // A backslash stays as it is written, also between quotes, for the \n of `expect`.
    constexpr char noEscape = '\0';
    std::istringstream stream{std::string(line)};
    std::vector<std::string> words;
    while ((stream >> std::ws).good() && stream.peek() != '#') {
        if (!(stream >> std::quoted(words.emplace_back(), '"', noEscape)))
            throw std::runtime_error("a quote is not closed");
    }
    return words;
}

/// The included script's text with each `{NAME}` in it replaced by the VALUE of `given`, NAME=VALUE. A name that the
/// script never uses is a slip of the including one.
std::string withValue(std::string_view text, std::string_view given) {
    // The first = divides, so the VALUE may hold more of them, or be empty.
    const std::size_t equals = given.find('=');
    if (equals == std::string_view::npos || equals == 0)
        throw std::runtime_error(fmt::format("\"{}\" is not a NAME=VALUE for the included script", given));

    const std::string placeholder = fmt::format("{{{}}}", given.substr(0, equals));
    if (!engine::contains(text, placeholder))
        throw std::runtime_error(fmt::format("the included script has no {}", placeholder));
    return engine::replaceAll(text, placeholder, given.substr(equals + 1));
}

// A leading + is taken off before parsing, so "+5" gives 5.
double number(std::string_view word) {
    const auto value = engine::parseDouble(word.substr(word.starts_with('+') ? 1 : 0));
    // Written as a negated "at most" so that a NaN, for which each comparison is false, is refused
    // too.
    if (!value || !(std::abs(*value) <= largestNumber))
        throw std::runtime_error(fmt::format("\"{}\" is not a number", word));
    return *value;
}

// Rounds to the nearest frame: 0.5 s are 30 frames, 0.01 s is one, and 0.005 s is none.
std::int64_t framesIn(double seconds) {
    if (seconds < 0) throw std::runtime_error("a time cannot be negative");
    return std::llround(seconds * framesPerSecond);
}

Vec2 pointAt(std::string_view x, std::string_view y) {
    return engine::screen().fromPixel(Vec2(number(x), number(y)));
}

glm::ivec2 parseSize(std::string_view size) {
    const auto sides = engine::split(size, 'x');
    const auto side = [&](std::size_t index) {
        // Whatever cannot be read becomes 0, which the clamp below turns into 1; the two then
        // differ and the size is refused. "1080" alone ends there too, as it has one side.
        return sides.size() == 2 ? engine::parseInt(sides[index]).value_or(0) : 0;
    };
    const glm::ivec2 pixels(side(0), side(1));
    if (pixels != glm::clamp(pixels, 1, largestPicture)) {
        throw std::runtime_error(fmt::format("\"{}\" is not a size such as 1080x2160", size));
    }
    return pixels;
}

/// Thrown out of a `while` block's lines, also from the middle of a wait, once the block's path is gone. It is no
/// error, and so passes the handlers that name an error's line.
struct LoopOver {
    // The block's index in `loops`, by which playWhile knows whether the exception is its own.
    std::size_t depth;
};

/// Keeps an item on top of a stack for as long as it lives: a script among those being played, or a `while` block's
/// path among those of the open loops, however the playing ends.
template <typename Item>
struct OnStack {
    // The depth is taken before the push, so it is the item's own index in the stack.
    OnStack(std::vector<Item>& stack, const Item& item) : stack(stack), depth(stack.size()) { stack.push_back(item); }
    ~OnStack() { stack.pop_back(); }
    // A copy would pop the stack a second time.
    OnStack(const OnStack&) = delete;
    OnStack& operator=(const OnStack&) = delete;

    std::vector<Item>& stack;
    std::size_t depth;
};

bool opensBlock(std::string_view word) {
    return word == "repeat" || word == "while" || word == "if";
}

/// The line of the `end` that closes the block opened at `opening`, before `last`.
std::size_t endOfBlock(std::span<const std::string_view> lines, std::size_t opening, std::size_t last) {
    int depth = 0;
    for (std::size_t index = opening; index < last; ++index) {
        const std::vector<std::string> words = splitCommand(lines[index]);
        if (words.empty()) continue;
        if (opensBlock(words.front())) ++depth;
        if (words.front() == "end" && --depth == 0) return index;
    }
    throw std::runtime_error("the block has no end");
}

/// The middle of the object, if a finger there reaches it, a part of it, or the button that it is a part of.
Vec2 reachablePointOf(std::string_view path) {
    const auto [object, rect] = theOneSeenAt(path);
    const auto taker = input().tapTargetAt(rect.center());
    if (!taker) throw std::runtime_error(fmt::format("nothing takes a tap on \"{}\"", path));
    // Both directions count: the finger may land on a part of the named object, or the named
    // object may be a label inside the button that takes the tap.
    if (!taker->isWithin(*object) && !object->isWithin(*taker)) {
        throw std::runtime_error(fmt::format("{} would take the tap on \"{}\"", exactPath(*taker), path));
    }
    return rect.center();
}

} // namespace

// The size is parsed before the body runs, so a malformed one throws before the engine's shared
// screen is changed.
Driver::Driver(app::GameRun& run, std::string_view size, bool drawsEachFrame)
    : run(run), pixels(parseSize(size)), drawsEachFrame(drawsEachFrame) {
    engine::screen().fitInto(pixels.x, pixels.y);
}

// Stands here because the header only declares Renderer, and the unique_ptr needs the whole type
// to delete it.
Driver::~Driver() = default;

// Names, least and most arguments, and the member to call. The counts are checked in perform, so a
// member may index its required arguments freely. The table is static, which keeps the returned
// span valid.
std::span<const Driver::Command> Driver::commands() {
    static constexpr auto all = std::to_array<Command>({
        {"wait", 1, 1, &Driver::wait},
        {"until", 1, 2, &Driver::until},
        {"until-gone", 1, 2, &Driver::untilGone},
        {"until-scene", 1, 2, &Driver::untilScene},
        {"tap", 1, 2, &Driver::tap},
        {"aim", 1, 1, &Driver::aim},
        {"drag", 2, 4, &Driver::drag},
        {"wheel", 3, 3, &Driver::wheel},
        {"type", 1, 1, &Driver::type},
        {"back", 0, 0, &Driver::back},
        {"minimise", 0, 0, &Driver::minimise},
        {"restore", 0, 0, &Driver::restore},
        {"clock", 1, 1, &Driver::moveClock},
        {"expect", 2, 2, &Driver::expect},
        {"expect-grey", 2, 2, &Driver::expectGrey},
        {"tree", 0, 1, &Driver::tree},
        {"state", 0, 0, &Driver::state},
        {"faults", 0, 0, &Driver::listFaults},
        {"shot", 1, 1, &Driver::shot},
        {"check", 0, 0, &Driver::check},
        {"include", 1, mostIncludeValues + 1, &Driver::include},
        {"quit", 0, 0, &Driver::quit},
    });
    return all;
}

std::string Driver::execute(std::string_view line) {
    return perform(splitCommand(line));
}

std::string Driver::perform(const std::vector<std::string>& words) {
    if (words.empty()) return {};
    // The `end` of a block never comes here, as playLines steps over it with the block.
    if (words.front() == "end") throw std::runtime_error("this end closes no block");
    if (opensBlock(words.front()))
        throw std::runtime_error(fmt::format("a {} block stands only in a script", words[0]));

    const auto command = std::ranges::find(commands(), words.front(), &Command::name);
    if (command == commands().end()) throw std::runtime_error(fmt::format("there is no command \"{}\"", words.front()));
    // A view into `words`, which the caller keeps alive until the command is done, even while an
    // include plays a whole script.
    const Arguments arguments = Arguments(words).subspan(1);
    if (arguments.size() < command->leastArguments || arguments.size() > command->mostArguments) {
        throw std::runtime_error(fmt::format("{} does not take {} arguments", command->name, arguments.size()));
    }

    (this->*command->action)(arguments);
    // Empties `answer` as it hands it over, so that the next command does not repeat it.
    return std::exchange(answer, {});
}

void Driver::playScript(std::string_view text, const std::filesystem::path& file) {
    if (scripts.size() >= deepestInclude) throw std::runtime_error("scripts include each other without end");

    // The lines are views into `text`, which must outlive the playing.
    const std::vector<std::string_view> lines = engine::split(text, '\n');
    const OnStack playing(scripts, file);
    playLines(lines, 0, lines.size());
}

void Driver::playLines(Lines lines, std::size_t first, std::size_t last) {
    for (std::size_t index = first; index < last; ++index) {
        // Checked before every line, so a `while` block ends as soon as its path is gone and not
        // first at the end of a pass.
        leaveEndedLoops();
        std::vector<std::string> words;
        std::size_t end = index;
        atLine(index, [&] {
            words = splitCommand(lines[index]);
            if (!words.empty() && opensBlock(words.front())) end = endOfBlock(lines, index, last);
        });
        // endOfBlock never gives the opening line itself, so an unchanged `end` means a plain
        // command. The blocks below are played outside atLine, because their inner lines name
        // themselves in an error and would otherwise be given a second line.
        if (end == index) {
            atLine(index, [&] {
                if (const std::string reply = perform(words); !reply.empty()) std::cout << reply << '\n';
            });
        } else if (words.front() == "repeat") {
            playRepeat(words, lines, index, end);
        } else if (words.front() == "while") {
            playWhile(words, lines, index, end);
        } else {
            playIf(words, lines, index, end);
        }
        // The loop's own increment then goes on with the line after the `end`.
        index = end;
    }
}

void Driver::playRepeat(const std::vector<std::string>& words, Lines lines, std::size_t opening, std::size_t end) {
    std::optional<int> times;
    atLine(opening, [&] {
        times = words.size() == 2 ? engine::parseInt(words[1]) : std::nullopt;
        if (!times || *times < 0) throw std::runtime_error("repeat takes a whole number");
    });
    // A count of 0 skips the block. The `end` line is left out of the range, here as in the other
    // blocks.
    for (int pass = 0; pass < *times; ++pass)
        playLines(lines, opening + 1, end);
}

void Driver::playWhile(const std::vector<std::string>& words, Lines lines, std::size_t opening, std::size_t end) {
    double patience = defaultPatienceSeconds;
    atLine(opening, [&] {
        if (words.size() < 2 || words.size() > 3) throw std::runtime_error("while takes a path and a time at most");
        if (words.size() == 3) patience = number(words[2]);
    });
    const std::string& path = words[1];
    // Measured in played time, so that the `clock` command neither uses up the patience nor
    // extends it.
    const double deadline = secondsPlayed + patience;

    // Declared before the `try`, so that its depth can still be compared in the handler.
    const OnStack open(loops, path);
    try {
        while (!seenAt(path).empty()) {
            atLine(opening, [&] {
                // Looked at between passes only; a pass that has begun may run beyond the
                // deadline.
                if (secondsPlayed > deadline)
                    throw std::runtime_error(fmt::format("\"{}\" is still visible after {} s", path, patience));
            });
            playLines(lines, opening + 1, end);
        }
    } catch (const LoopOver& over) {
        // With an outer block at depth 0 and an inner one at 1, the loss of the outer path throws
        // depth 0: the inner block passes it on and the outer one ends there.
        if (over.depth != open.depth) throw;
    }
}

void Driver::playIf(const std::vector<std::string>& words, Lines lines, std::size_t opening, std::size_t end) {
    atLine(opening, [&] {
        if (words.size() != 2) throw std::runtime_error("if takes one path");
    });
    // Looks once, without waiting; a path that appears a frame later does not count.
    if (!seenAt(words[1]).empty()) playLines(lines, opening + 1, end);
}

void Driver::atLine(std::size_t index, const std::function<void()>& action) const {
    try {
        action();
    } catch (const std::exception& error) {
        // By now an included script is off the stack again, so each level adds its own line in
        // front, as in "main:3: part:5: nothing visible is at ...".
        throw std::runtime_error(fmt::format("{}:{}: {}", scripts.back().string(), index + 1, error.what()));
    }
}

void Driver::leaveEndedLoops() const {
    // From the outermost inwards, so that when several paths are gone at once the widest block is
    // left, and the inner ones with it.
    for (std::size_t depth = 0; depth < loops.size(); ++depth) {
        if (seenAt(loops[depth]).empty()) throw LoopOver{depth};
    }
}

void Driver::playFile(const std::filesystem::path& file) {
    playScript(engine::readTextFile(file), file);
}

bool Driver::converse(std::istream& commands, std::ostream& answers) {
    // Whatever an included script prints must not come between the answers.
    std::ostream replies(answers.rdbuf());
    std::streambuf* standardOutput = std::cout.rdbuf(std::cerr.rdbuf());

    bool allWell = true;
    // hasQuit comes first, so no further line is read once the game has quit.
    for (std::string line; !run.hasQuit() && std::getline(commands, line);) {
        try {
            const std::string reply = execute(line);
            replies << (reply.empty() ? "ok" : "ok " + reply);
        } catch (const std::exception& error) {
            // An error may span lines, as that of `check` does, but the answer must stay on one.
            replies << "error: " << engine::replaceAll(error.what(), "\n", " ");
            allWell = false;
        }
        replies << '\n' << std::flush;
    }
    std::cout.rdbuf(standardOutput);
    return allWell;
}

void Driver::runFrames(std::int64_t count) {
    // Counts all the frames asked for, also those that are not stepped because the game quits.
    secondsPlayed += static_cast<double>(count) / framesPerSecond;
    if (run.isMinimised()) {
        // A minimised game gets the whole time in one go and a single step of no length: 120
        // frames move the clock by 2 s without 120 steps.
        engine::clock().pass(engine::TimeSpan::fromSeconds(static_cast<double>(count) / framesPerSecond));
        run.step(0);
        return;
    }
    for (std::int64_t frame = 0; frame < count && !run.hasQuit(); ++frame)
        step(1 / framesPerSecond);
}

void Driver::step(double seconds) {
    run.step(seconds);
    if (drawsEachFrame && !run.hasQuit()) painter().drawAside(pixels.x, pixels.y);
}

engine::Renderer& Driver::painter() {
    // Made at the first drawing and then kept, so a run that draws nothing never creates one.
    if (!renderer) renderer = std::make_unique<engine::Renderer>();
    return *renderer;
}

void Driver::waitFor(Arguments arguments, std::string_view otherwise, const std::function<bool()>& condition) {
    const double patience = arguments.size() > 1 ? number(arguments[1]) : defaultPatienceSeconds;
    // The condition is tested before the first frame and again after the last: a patience of 1 s
    // allows 60 frames and 61 tests, and one of 0 tests once and lets no time pass. After the game
    // has quit the count still falls, so the wait ends.
    for (std::int64_t framesLeft = framesIn(patience); !condition(); --framesLeft) {
        if (framesLeft == 0)
            throw std::runtime_error(fmt::format("\"{}\" {} after {} s", arguments[0], otherwise, patience));
        runFrames(1);
        leaveEndedLoops();
    }
}

void Driver::requireOpenWindow() const {
    if (run.hasQuit()) throw std::runtime_error("the game has quit");
    if (run.isMinimised()) throw std::runtime_error("the game is minimised");
}

void Driver::wait(Arguments arguments) {
    const std::int64_t count = framesIn(number(arguments[0]));
    if (run.isMinimised()) {
        runFrames(count);
        return;
    }
    // Frame by frame, so that a `while` block around the wait can be left in the middle of it.
    for (std::int64_t frame = 0; frame < count && !run.hasQuit(); ++frame) {
        runFrames(1);
        leaveEndedLoops();
    }
}

void Driver::until(Arguments arguments) {
    waitFor(arguments, "is not visible", [&] { return !seenAt(arguments[0]).empty(); });
}

void Driver::untilGone(Arguments arguments) {
    waitFor(arguments, "is still visible", [&] { return seenAt(arguments[0]).empty(); });
}

void Driver::untilScene(Arguments arguments) {
    waitFor(arguments, "is not loaded", [&] { return engine::scenes().isLoaded(arguments[0]); });
}

void Driver::tap(Arguments arguments) {
    requireOpenWindow();
    press(arguments.size() == 1 ? reachablePointOf(arguments[0]) : pointAt(arguments[0], arguments[1]));
}

void Driver::aim(Arguments arguments) {
    requireOpenWindow();
    // Several matches are welcome here, unlike for `tap`; strikePoint gets them all.
    const std::vector<Seen> targets = seenAt(arguments[0]);
    if (targets.empty()) throw std::runtime_error(fmt::format("nothing visible is at \"{}\"", arguments[0]));
    const auto point = strikePoint(targets);
    if (!point) throw std::runtime_error(fmt::format("no shot can strike what is at \"{}\"", arguments[0]));
    press(*point);
}

// The finger is down for one frame, and two more follow its lifting, so a tap takes 0.05 s.
// runFrames does not look at the open loops, so no LoopOver can come between down and up.
void Driver::press(Vec2 point) {
    input().queuePointerDown(point);
    runFrames(1);
    input().queuePointerUp(point);
    runFrames(2);
}

void Driver::drag(Arguments arguments) {
    requireOpenWindow();
    // The table can only bound the count to 2 to 4, so 3 is refused here.
    if (arguments.size() == 3) throw std::runtime_error("drag takes two paths or four numbers");

    const bool byPath = arguments.size() == 2;
    const Vec2 from = byPath ? reachablePointOf(arguments[0]) : pointAt(arguments[0], arguments[1]);
    // The finger must be able to take hold at the start, but the goal need only be visible.
    const Vec2 to = byPath ? theOneSeenAt(arguments[1]).rect.center() : pointAt(arguments[2], arguments[3]);
    input().queuePointerDown(from);
    for (int frame = 1; frame <= dragFrames; ++frame) {
        runFrames(1);
        // Moves in twelve equal parts: frame 6 is halfway, and frame 12 is exactly at `to`. The
        // cast keeps the division from being one of whole numbers.
        input().queuePointerMove(glm::mix(from, to, static_cast<float>(frame) / dragFrames));
    }
    runFrames(restFrames);
    input().queuePointerUp(to);
    runFrames(2);
}

void Driver::wheel(Arguments arguments) {
    requireOpenWindow();
    input().queueWheel(pointAt(arguments[0], arguments[1]), static_cast<float>(number(arguments[2])));
    runFrames(2);
}

void Driver::type(Arguments arguments) {
    requireOpenWindow();
    if (!input().focus()) throw std::runtime_error("no field has the keyboard");
    input().queueText(arguments[0]);
    runFrames(2);
}

void Driver::back(Arguments) {
    requireOpenWindow();
    input().queueBack();
    runFrames(2);
}

void Driver::minimise(Arguments) {
    run.setMinimised(true);
}

void Driver::restore(Arguments) {
    // Must come before runFrames, which would otherwise take the way of a minimised game.
    run.setMinimised(false);
    runFrames(1);
}

void Driver::moveClock(Arguments arguments) {
    // Not through framesIn, so a negative number is accepted and is passed on as a shift
    // backwards.
    engine::clock().shift(engine::TimeSpan::fromSeconds(number(arguments[0])));
}

void Driver::expect(Arguments arguments) {
    const auto shown = labelOf(*theOneSeenAt(arguments[0]).object);
    if (!shown) throw std::runtime_error(fmt::format("\"{}\" has no label", arguments[0]));
    // A script is one command a line, so the lines of a label are written with \n between them.
    const std::string expected = engine::replaceAll(arguments[1], "\\n", "\n");
    if (*shown != expected) {
        throw std::runtime_error(fmt::format(R"("{}" shows "{}", not "{}")", arguments[0], *shown, expected));
    }
}

void Driver::expectGrey(Arguments arguments) {
    const auto control = theOneSeenAt(arguments[0]).object->find<engine::Control>();
    if (!control) throw std::runtime_error(fmt::format("\"{}\" is no control", arguments[0]));
    if (arguments[1] != "yes" && arguments[1] != "no") throw std::runtime_error("expect-grey takes yes or no");
    // Passes when both sides agree: grey with "yes", or in colours with "no".
    if (control->looksGrey() != (arguments[1] == "yes")) {
        throw std::runtime_error(
            fmt::format("\"{}\" looks {}", arguments[0], control->looksGrey() ? "grey" : "in its colours"));
    }
}

void Driver::tree(Arguments arguments) {
    answer = describeScreen(arguments.empty() ? std::string_view() : arguments[0]);
}

void Driver::state(Arguments) {
    answer = describeGame().dump();
}

void Driver::listFaults(Arguments) {
    engine::Json list = engine::Json::array();
    for (const engine::Fault& fault : engine::faults()) {
        list.push(engine::Json::object({{"where", fault.where}, {"what", fault.what}, {"count", fault.count}}));
    }
    // An array also when there are no faults, so `faults` always has an answer.
    answer = list.dump();
}

void Driver::shot(Arguments arguments) {
    // The path is used as given, not relative to the script as that of `include` is.
    painter().saveScreenshot(arguments[0], pixels.x, pixels.y);
}

void Driver::check(Arguments) {
    const std::vector<std::string> faults = findScreenFaults();
    // Says nothing when all looks right and throws otherwise, so that `check` stops a script.
    if (faults.empty()) return;

    std::vector<std::string> scenes;
    for (int index = 0; index < engine::scenes().count(); ++index)
        scenes.push_back(engine::scenes().at(index).name());
    throw std::runtime_error(fmt::format("on {}:\n  {}", fmt::join(scenes, " + "), fmt::join(faults, "\n  ")));
}

void Driver::include(Arguments arguments) {
    // Relative to the folder of the including script: "a/main" that includes "part" plays
    // "a/part". An absolute path replaces the folder, and outside a script the path is used as it
    // is.
    const std::filesystem::path file =
        scripts.empty() ? std::filesystem::path(arguments[0]) : scripts.back().parent_path() / arguments[0];
    std::string text = engine::readTextFile(file);
    // One after another, so a value may itself hold a placeholder that a later one fills.
    for (const std::string& given : arguments.subspan(1))
        text = withValue(text, given);
    playScript(text, file);
}

void Driver::quit(Arguments) {
    // Only tells the run; the loops that step frames or read commands end by asking hasQuit.
    run.quit();
}

} // namespace drive
