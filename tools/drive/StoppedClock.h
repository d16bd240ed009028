#pragma once

#include "engine/base/DateTime.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace drive {

/// The simulated machine's start and its boot clock's reading when a run stopped.
struct StoppedBoot {
    std::int64_t number = 1;
    engine::TimeSpan reading;
};

/// The clocks as the driver's last run on a data folder stopped them, read from their record once. The record is kept
/// beside the save, so that the next run on the folder, or a benchmark that starts from a save the driver played, goes
/// on from there as a player who comes back at once would.
class StoppedClock {
public:
    /// A folder on which no run has stopped has an empty record.
    explicit StoppedClock(const std::filesystem::path& dataFolder);

    /// None if the record is empty. Throws if it holds anything but a time.
    std::optional<engine::DateTime> wallTime() const;
    /// So that the next run goes on in the same start of the machine. None where the record is older than the boot
    /// clock; throws if it holds another line.
    std::optional<StoppedBoot> boot() const;

private:
    /// The wall time, and then, from a driver that kept it, "boot NUMBER READING" with the boot clock's reading in
    /// ticks.
    std::vector<std::string> lines;
};

/// Writes down the simulated wall clock and boot clock as they stand.
void keepStoppedClock(const std::filesystem::path& dataFolder);

/// A time as the driver's command line gives it, such as 2026-01-05T12:00:00Z. Throws if it is none.
engine::DateTime timeOf(std::string_view text);

} // namespace drive
