#pragma once

#include "engine/base/Strings.h"

namespace game {

/// The texts that code puts on screen, by key.
class ScriptTexts {
public:
    /// A missing key is a fault, and shows as "(english: <key>)".
    static std::string Localize(std::string_view key);
    static bool HasKey(std::string_view key);
    /// Whether a text on screen holds what Localize shows for a missing key.
    static bool ShowsMissingKey(std::string_view shown);
};

/// The text of a key, with its places "{0}", "{1}" ... filled in.
template <class... Arguments>
std::string localize(std::string_view key, const Arguments&... arguments) {
    if constexpr (sizeof...(arguments) == 0)
        return ScriptTexts::Localize(key);
    else
        return engine::formatText(ScriptTexts::Localize(key), arguments...);
}

} // namespace game
