#include "game/foundation/text/ScriptTexts.h"

#include "engine/core/Faults.h"
#include "game/foundation/text/Locale.h"

#include <fmt/format.h>

namespace game {
namespace {

/// Stands before the key where its text is missing, so that the screen names what to add.
constexpr std::string_view missingKeyMark = "(english: ";

} // namespace

std::string ScriptTexts::Localize(std::string_view key) {
    if (auto text = Locale::find(key)) return std::move(*text);

    engine::reportFault("ScriptTexts", fmt::format("there is no text \"{}\"", key));
    return fmt::format("{}{})", missingKeyMark, key);
}

bool ScriptTexts::HasKey(std::string_view key) {
    return Locale::find(key).has_value();
}

bool ScriptTexts::ShowsMissingKey(std::string_view shown) {
    return shown.find(missingKeyMark) != std::string_view::npos;
}

} // namespace game
