#pragma once

#include "engine/base/DateTime.h"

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
void keepStoppedClock(const std::filesystem::path& dataFolder, const engine::DateTime& utcTime);

/// A time as the driver's command line gives it, such as 2026-01-05T12:00:00Z. Throws if it is none.
engine::DateTime timeOf(std::string_view text);

} // namespace drive
