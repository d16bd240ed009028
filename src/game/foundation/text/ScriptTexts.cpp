#include "game/foundation/text/ScriptTexts.h"

#include "engine/core/Faults.h"
#include "game/foundation/text/Locale.h"

#include <fmt/format.h>

namespace game {

std::string ScriptTexts::Localize(std::string_view key) {
    if (auto text = Locale::find(key)) return std::move(*text);

    engine::reportFault("ScriptTexts", fmt::format("there is no text \"{}\"", key));
    return fmt::format("(english: {})", key);
}

bool ScriptTexts::HasKey(std::string_view key) {
    return Locale::find(key).has_value();
}

} // namespace game
