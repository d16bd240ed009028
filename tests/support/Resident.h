#pragma once

#include <cstddef>
#include <string_view>

namespace support {

/// A field of the program's status in bytes: `VmRSS` what it holds resident now, `VmHWM` the most since
/// `countResidentPeakFromNow`.
std::size_t residentBytes(std::string_view field);

/// Malloc hands its free pages back first, so that what follows cannot hide in pages that are already resident.
void countResidentPeakFromNow();

} // namespace support
