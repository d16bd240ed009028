#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Gives the text of a key in the player's language, or nothing for a key that it does not know.
using Translator = std::function<std::optional<std::string>(std::string_view key)>;

/// The engine has no texts of its own; the game installs their source.
void setTranslator(Translator translator);

/// A text as a data file writes it: "@Key" is translated, "@@" starts with a plain "@", anything else stands as it
/// is. Throws for an unknown key.
std::string resolveText(std::string_view written);

} // namespace engine
