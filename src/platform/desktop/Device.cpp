/*
 * Describes the machine to the game and watches its free memory. When attached, the constructor
 * replaces some of the header's defaults with what the kernel and the environment tell; the
 * graphics values keep theirs. update() then looks at the free memory at intervals and posts one
 * event each time it becomes low.
 */
#include "platform/desktop/Device.h"

#include "platform/Answers.h"

#include <clocale>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <optional>
#include <utility>

#include <langinfo.h>
#include <sys/utsname.h>

#include <fmt/format.h>

namespace platform {

namespace {

constexpr float secondsBetweenMemoryChecks = 10;
constexpr int lowMemoryMegabytes = 100;

// The first that fits holds.
constexpr std::pair<std::string_view, std::string_view> languages[] = {
    {"C", "English"},
    {"POSIX", "English"},
    {"en", "English"},
    {"de", "German"},
    {"es", "Spanish"},
    {"fr", "French"},
    {"it", "Italian"},
    {"ja", "Japanese"},
    {"ko", "Korean"},
    {"nl", "Dutch"},
    {"pl", "Polish"},
    {"pt", "Portuguese"},
    {"ru", "Russian"},
    {"tr", "Turkish"},
    {"uk", "Ukrainian"},
    {"zh_TW", "ChineseTraditional"},
    {"zh_HK", "ChineseTraditional"},
    {"zh", "ChineseSimplified"},
};

std::optional<int> readMegabytes(std::string_view wantedLabel) {
    std::ifstream file("/proc/meminfo");
    std::string label;
    // A line such as "MemTotal: 16384000 kB" gives the label with its colon and 16384000 / 1024 =
    // 16000; ignore() skips the unit.
    for (long kilobytes = 0; file >> label >> kilobytes;) {
        if (label == wantedLabel) return static_cast<int>(kilobytes / 1024);
        file.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    return std::nullopt;
}

std::string messageLocale() {
    // In the order in which POSIX lets them override each other; an empty variable counts as
    // unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return value;
    }
    return "C";
}

/// Asks the player's locale without switching the program to it.
std::string localCurrencySymbol() {
    const locale_t locale = ::newlocale(LC_MONETARY_MASK, "", nullptr);
    if (!locale) return {};
    // Copied into a string because the text belongs to the locale, which is freed next.
    std::string symbol = ::nl_langinfo_l(CURRENCY_SYMBOL, locale);
    ::freelocale(locale);
    return symbol;
}

} // namespace

// The machine's name and make are left as they are: they go into requests, and the game has no need of the real ones.
Device::Device(Answers& answers, bool attached) : answers(answers), attached(attached) {
    if (!attached) return;

    memoryMegabytes = readMegabytes("MemTotal:").value_or(memoryMegabytes);
    language = languageOfLocale(messageLocale());
    currencySymbol = localCurrencySymbol();
    if (utsname system{}; ::uname(&system) == 0) {
        model = fmt::format("PC {}", system.machine);
        operatingSystem = fmt::format("{} {}", system.sysname, system.release);
    }
}

void Device::reportLowMemory() {
    answers.post(onLowMemory);
}

void Device::update(float realSeconds) {
    secondsSinceCheck += realSeconds;
    if (!attached || secondsSinceCheck < secondsBetweenMemoryChecks) return;
    secondsSinceCheck = 0;

    const bool isLow = readMegabytes("MemAvailable:").value_or(memoryMegabytes) < lowMemoryMegabytes;
    // Only the change to low is reported: readings of 250, 90, 80, 150 and 95 raise the event at
    // 90 and at 95.
    if (isLow && !memoryIsLow) reportLowMemory();
    memoryIsLow = isLow;
}

std::string languageOfLocale(std::string_view locale) {
    // "de_DE.UTF-8" is cut to "de_DE" here and to "de" below, which finds German.
    const std::string_view withRegion = locale.substr(0, locale.find_first_of(".@"));
    const std::string_view withoutRegion = withRegion.substr(0, withRegion.find('_'));
    for (const auto& [code, name] : languages) {
        // Both forms are tried against each row, so the rows for "zh_TW" and "zh_HK" must stand
        // before "zh", which would otherwise take them.
        if (code == withRegion || code == withoutRegion) return std::string(name);
    }
    return "Unknown";
}

} // namespace platform
