#pragma once

#include "engine/base/DateTime.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace drive {

/// The simulated time at which the driver's last run on a data folder stopped. It is kept beside the save, so that the
/// next run on the folder, or a benchmark that starts from a save the driver played, goes on from there as a player
/// who comes back at once would.
///
/// None if no run has stopped on the folder, or if its record is empty. Throws if the record holds anything but a time.
std::optional<engine::DateTime> stoppedClock(const std::filesystem::path& dataFolder);

/// The simulated machine's start and its boot clock's reading when that run stopped, so that the next run goes on in
/// the same start of the machine. None where the record is older than the boot clock; throws if it holds another line.
struct StoppedBoot {
    std::int64_t number = 1;
    engine::TimeSpan reading;
};
std::optional<StoppedBoot> stoppedBoot(const std::filesystem::path& dataFolder);

/// Writes down the simulated wall clock and boot clock as they stand.
void keepStoppedClock(const std::filesystem::path& dataFolder);

/// A time as the driver's command line gives it, such as 2026-01-05T12:00:00Z. Throws if it is none.
engine::DateTime timeOf(std::string_view text);

} // namespace drive
