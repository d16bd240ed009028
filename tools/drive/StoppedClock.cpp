/*
 * Carries the simulated clocks from one run on a data folder to the next through a small text
 * file. The constructor keeps its lines as raw text, and each is parsed when it is asked for, so a
 * malformed line throws from the getter and not on construction. The writer and the getters share
 * one format, wall time first and boot second, and must change together.
 */
#include "drive/StoppedClock.h"

#include "engine/base/Clock.h"
#include "engine/base/WallClock.h"
#include "engine/scenefile/Assets.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

namespace drive {
namespace {

std::filesystem::path recordIn(const std::filesystem::path& dataFolder) {
    return dataFolder / "drive-clock.txt";
}

} // namespace

StoppedClock::StoppedClock(const std::filesystem::path& dataFolder) {
    const std::filesystem::path record = recordIn(dataFolder);
    if (!std::filesystem::exists(record)) return;
    std::istringstream text(engine::readTextFile(record));
    for (std::string line; std::getline(text, line);)
        lines.push_back(line);
}

std::optional<engine::DateTime> StoppedClock::wallTime() const {
    // An empty file gives no lines at all, and one that starts with a line break gives an empty
    // first line; both count as no time.
    if (lines.empty() || lines.front().empty()) return std::nullopt;
    return timeOf(lines.front());
}

std::optional<StoppedBoot> StoppedClock::boot() const {
    if (lines.size() < 2) return std::nullopt;
    std::istringstream fields(lines[1]);
    std::string word;
    StoppedBoot boot;
    std::int64_t readingTicks = 0;
    // "boot 3 500" gives start number 3 with a reading of 500 ticks, while "boot 0 0" is refused
    // because numbers begin at 1.
    if (!(fields >> word >> boot.number >> readingTicks) || word != "boot" || boot.number < 1 || readingTicks < 0)
        throw std::runtime_error(fmt::format("\"{}\" is not a boot such as \"boot 1 0\"", lines[1]));
    boot.reading = engine::TimeSpan(readingTicks);
    return boot;
}

void keepStoppedClock(const std::filesystem::path& dataFolder) {
    // Opening the stream drops the previous record, and the temporary closes at the end of the
    // statement.
    std::ofstream(recordIn(dataFolder)) << engine::WallClock::utcNow().toIso() << "\nboot "
                                        << engine::clock().bootNumber() << ' ' << engine::WallClock::bootNow().ticks()
                                        << '\n';
}

engine::DateTime timeOf(std::string_view text) {
    const std::optional<engine::DateTime> time = engine::DateTime::parse(text);
    if (!time) throw std::runtime_error(fmt::format("\"{}\" is not a time such as 2026-01-05T12:00:00Z", text));
    return *time;
}

} // namespace drive
