#include "engine/base/Log.h"

#include <fmt/format.h>

#include <cstdio>
#include <fstream>
#include <mutex>

namespace engine::log {
namespace {

/// A line that comes again and again is written once, then as a count: an error raised every frame would otherwise
/// cost a write to the disk on each of them.
struct Repeats {
    Level level = Level::Info;
    std::string message;
    std::string lastStamp;
    int count = 0;
};

/// Every minute of frames the count is written, so that a log read while the game runs shows the line goes on.
constexpr int repeatsPerCount = 3600;

struct Outputs {
    std::mutex mutex;
    std::ofstream file;
    /// What the file may still take. A message repeated every frame must not fill the disk over a day's play.
    std::size_t roomInFile = 0;
    std::function<void(Level, std::string_view)> listener;
    Repeats repeats;
};

constexpr std::string_view fullFileNote = "info: the log is full; what follows goes to standard error only\n";

void writeToFile(Outputs& to, const std::string& line) {
    if (!to.file.is_open()) return;
    if (line.size() + fullFileNote.size() <= to.roomInFile) {
        to.file << line << std::flush;
        to.roomInFile -= line.size();
        return;
    }
    to.file << fullFileNote << std::flush;
    to.file.close();
}

Outputs& outputs() {
    // Never destroyed: destructors that run at exit may still log.
    static auto* const all = new Outputs;
    return *all;
}

/// To the file, and to standard error unless a listener has taken its place.
void writeLine(Outputs& to, const std::string& line) {
    writeToFile(to, line);
    if (!to.listener) std::fwrite(line.data(), 1, line.size(), stderr);
}

void writeCount(Outputs& to) {
    Repeats& repeats = to.repeats;
    if (repeats.count == 0) return;
    const std::string last = repeats.lastStamp.empty() ? "" : ", the last at " + repeats.lastStamp;
    const std::string again = repeats.count == 1 ? "once more" : fmt::format("again {} times", repeats.count);
    writeLine(to, fmt::format("info: the line above {}{}\n", again, last));
    repeats.count = 0;
}

bool isRepeat(const Repeats& repeats, Level level, std::string_view message) {
    return repeats.level == level && repeats.message == message;
}

void write(Level level, std::string_view prefix, std::string_view stamp, std::string_view message) {
    Outputs& to = outputs();
    const std::scoped_lock lock(to.mutex);
    if (to.listener) to.listener(level, std::string(stamp).append(message));

    Repeats& repeats = to.repeats;
    if (isRepeat(repeats, level, message)) {
        repeats.lastStamp = stamp;
        if (++repeats.count == repeatsPerCount) writeCount(to);
        return;
    }
    writeCount(to);
    repeats = {.level = level, .message = std::string(message)};
    writeLine(to, std::string(prefix).append(stamp).append(message).append("\n"));
}

} // namespace

void error(std::string_view message) {
    write(Level::Error, "error: ", {}, message);
}

void warning(std::string_view message) {
    write(Level::Warning, "warning: ", {}, message);
}

void info(std::string_view message) {
    write(Level::Info, "info: ", {}, message);
}

void error(std::string_view stamp, std::string_view message) {
    write(Level::Error, "error: ", stamp, message);
}

void info(std::string_view stamp, std::string_view message) {
    write(Level::Info, "info: ", stamp, message);
}

bool setFile(const std::string& path, std::size_t byteLimit) {
    Outputs& to = outputs();
    const std::scoped_lock lock(to.mutex);
    writeCount(to);
    // A new file begins with the whole of its first line, whatever the old one ended with.
    to.repeats = {};
    to.file = path.empty() ? std::ofstream() : std::ofstream(path);
    to.roomInFile = byteLimit;
    return path.empty() || to.file.is_open();
}

void setListener(std::function<void(Level, std::string_view)> listener) {
    Outputs& to = outputs();
    const std::scoped_lock lock(to.mutex);
    to.listener = std::move(listener);
}

} // namespace engine::log
