/*
 * Reads this process's memory figures from Linux's /proc, and resets the peak there.
 */
#include "support/Resident.h"

#include <fstream>
#include <malloc.h>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

namespace support {

std::size_t residentBytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The colon keeps a field from matching a longer name that begins with it.
        if (line.starts_with(field) && line[field.size()] == ':') {
            constexpr std::size_t bytesPerKibibyte = 1024;
            // stoull skips the blanks and stops at the unit: "VmRSS:   2048 kB" gives 2097152.
            return std::stoull(line.substr(field.size() + 1)) * bytesPerKibibyte;
        }
    }
    throw std::runtime_error(fmt::format("no {} in the program's status", field));
}

void countResidentPeakFromNow() {
    malloc_trim(0);
    // Writing 5 sets VmHWM back to what is resident now, so the trim has to come before it.
    std::ofstream("/proc/self/clear_refs") << "5";
}

} // namespace support
