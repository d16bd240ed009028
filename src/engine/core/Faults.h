#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine {

class Component;

/// Something that went wrong and was survived: a caught exception, a missing asset, a bad line in a file.
struct Fault {
    std::string where;
    std::string what;
    int count = 1;
};

/// Logs and counts a fault. One that comes again, as from a hook on every frame, is only counted.
void reportFault(std::string_view where, std::string_view what);
void reportFault(const Component& culprit, std::string_view what);

const std::vector<Fault>& faults();
void clearFaults();

/// Runs `action`; an exception ends it alone and becomes a fault of `culprit`, a component or a text.
template <class Culprit, class Action>
void guarded(const Culprit& culprit, Action&& action) {
    try {
        action();
    } catch (const std::exception& error) {
        reportFault(culprit, error.what());
    }
}

/// The name of a type as it is written in the code, for messages.
std::string readableName(const std::type_info& type);

} // namespace engine
