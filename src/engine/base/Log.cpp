#include "engine/base/Log.h"

#include <cstdio>
#include <fstream>
#include <mutex>

namespace engine::log {
namespace {

struct Outputs {
    std::mutex mutex;
    std::ofstream file;
    std::function<void(Level, std::string_view)> listener;
};

Outputs& outputs() {
    // Never destroyed: destructors that run at exit may still log.
    static auto* const all = new Outputs;
    return *all;
}

void write(Level level, std::string_view prefix, std::string_view message) {
    const std::string line = std::string(prefix).append(message).append("\n");
    Outputs& to = outputs();
    const std::scoped_lock lock(to.mutex);
    if (to.file.is_open()) to.file << line << std::flush;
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

bool setFile(const std::string& path) {
    Outputs& to = outputs();
    const std::scoped_lock lock(to.mutex);
    to.file = path.empty() ? std::ofstream() : std::ofstream(path);
    return path.empty() || to.file.is_open();
}

void setListener(std::function<void(Level, std::string_view)> listener) {
    Outputs& to = outputs();
    const std::scoped_lock lock(to.mutex);
    to.listener = std::move(listener);
}

} // namespace engine::log
