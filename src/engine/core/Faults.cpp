/*
 * Collects survived errors in one list, where the same place and text make one entry with a count.
 * A fault is logged when it is new to the list, so three equal ones give one log line and a count
 * of 3.
 */
#include "engine/core/Faults.h"

#include "engine/base/Log.h"
#include "engine/core/Component.h"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <fmt/format.h>
#include <memory>

namespace engine {
namespace {

/// The game stays open for days; beyond this many different faults the log alone has them.
constexpr std::size_t mostFaultsKept = 500;

// Initialised at compile time, so faults can be reported from other files' static initialisers.
constinit std::vector<Fault> knownFaults;

} // namespace

void reportFault(std::string_view where, std::string_view what) {
    const auto isSame = [&](const Fault& fault) { return fault.where == where && fault.what == what; };
    if (const auto known = std::ranges::find_if(knownFaults, isSame); known != knownFaults.end()) {
        ++known->count;
        return;
    }
    log::error(fmt::format("{}: {}", where, what));
    // With the list full, a new fault is logged each time it comes, since no entry is there to
    // count it.
    if (knownFaults.size() < mostFaultsKept) knownFaults.push_back({std::string(where), std::string(what)});
}

void reportFault(const Component& culprit, std::string_view what) {
    reportFault(fmt::format("{} ({})", culprit.object().path(), readableName(typeid(culprit))), what);
}

const std::vector<Fault>& faults() {
    return knownFaults;
}

void clearFaults() {
    knownFaults.clear();
}

std::string readableName(const std::type_info& type) {
    // The demangler allocates the name with malloc, hence std::free. It returns null on failure,
    // and the raw name is used.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

} // namespace engine
