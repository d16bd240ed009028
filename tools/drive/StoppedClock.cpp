#include "drive/StoppedClock.h"

#include "engine/scenefile/Assets.h"

#include <fstream>
#include <stdexcept>

#include <fmt/format.h>

namespace drive {
namespace {

std::filesystem::path recordIn(const std::filesystem::path& dataFolder) {
    return dataFolder / "drive-clock.txt";
}

} // namespace

std::optional<engine::DateTime> stoppedClock(const std::filesystem::path& dataFolder) {
    const std::filesystem::path record = recordIn(dataFolder);
    if (!std::filesystem::exists(record)) return std::nullopt;

    const std::string stopped = engine::readTextFile(record);
    if (stopped.empty()) return std::nullopt;
    return timeOf(stopped);
}

void keepStoppedClock(const std::filesystem::path& dataFolder, const engine::DateTime& utcTime) {
    std::ofstream(recordIn(dataFolder)) << utcTime.toIso();
}

engine::DateTime timeOf(std::string_view text) {
    const std::optional<engine::DateTime> time = engine::DateTime::parse(text);
    if (!time) throw std::runtime_error(fmt::format("\"{}\" is not a time such as 2026-01-05T12:00:00Z", text));
    return *time;
}

} // namespace drive
