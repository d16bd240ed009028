#include "engine/base/Log.h"

#include <cstdio>
#include <fstream>
#include <mutex>

namespace engine::log {
namespace {

struct Outputs {
    std::mutex mutex;
    std::ofstream file;
    /// What the file may still take. A message repeated every frame must not fill the disk over a day's play.
    std::size_t roomInFile = 0;
    std::function<void(Level, std::string_view)> listener;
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

void write(Level level, std::string_view prefix, std::string_view message) {
    const std::string line = std::string(prefix).append(message).append("\n");
    Outputs& to = outputs();
    const std::scoped_lock lock(to.mutex);
    writeToFile(to, line);
    if (to.listener) {
        to.listener(level, message);
    } else {
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
}

} // namespace

void error(std::string_view message) {
    write(Level::Error, "error: ", message);
}

void warning(std::string_view message) {
    write(Level::Warning, "warning: ", message);
}

void info(std::string_view message) {
    write(Level::Info, "info: ", message);
}

bool setFile(const std::string& path, std::size_t byteLimit) {
    Outputs& to = outputs();
    const std::scoped_lock lock(to.mutex);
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
