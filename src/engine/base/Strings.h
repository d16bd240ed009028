#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

std::string_view trim(std::string_view text);
/// Every piece between separators, empty ones too. The pieces point into `text`.
std::vector<std::string_view> split(std::string_view text, char separator);
/// The lines that are not empty, whichever line ending they have.
std::vector<std::string_view> splitLines(std::string_view text);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);

bool contains(std::string_view text, std::string_view part);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
/// Case is changed for the Latin and Cyrillic letters of the game's languages.
std::string toLower(std::string_view text);
std::string toUpper(std::string_view text);
bool equalsIgnoringCase(std::string_view left, std::string_view right);

/// The whole text must be the number, but for blanks around it. No locale is involved.
std::optional<int> parseInt(std::string_view text);
std::optional<std::int64_t> parseInt64(std::string_view text);
std::optional<float> parseFloat(std::string_view text);
std::optional<double> parseDouble(std::string_view text);
/// "true" or "false" in any case.
std::optional<bool> parseBool(std::string_view text);

/// Percent-escapes every byte but letters, digits, "-._~" and those in `keep`.
std::string uriEscape(std::string_view text, std::string_view keep = {});
/// Undoes percent escapes; "+" stays as it is. Nothing if an escape is broken.
std::optional<std::string> uriUnescape(std::string_view text);

/// Characters, not bytes. A broken sequence counts as one character.
std::size_t utf8Length(std::string_view text);
std::string utf8Truncate(std::string_view text, std::size_t maxCharacters);

/// One value for `formatText`.
class TextArgument {
public:
    TextArgument(const char* value) : plain(value) {}
    TextArgument(std::string_view value) : plain(value) {}
    TextArgument(std::string value) : plain(std::move(value)) {}
    TextArgument(float value);
    TextArgument(double value);
    template <std::integral T>
    TextArgument(T value) : plain(std::to_string(value)), number(static_cast<double>(value)) {}

    /// A number follows `pattern` (see `formatNumber`) if there is one.
    std::string text(std::string_view pattern) const;

private:
    std::string plain;
    std::optional<double> number;
};

std::string formatTextWith(std::string_view pattern, std::initializer_list<TextArgument> arguments);

/// Fills the places "{0}", "{1:D2}" ... of a text known only at run time, such as a translation. "{{" and "}}" are
/// braces. A place with no argument stays as it is written, so a translator's slip shows and stops nothing.
template <class... Arguments>
std::string formatText(std::string_view pattern, const Arguments&... arguments) {
    return formatTextWith(pattern, {TextArgument(arguments)...});
}

} // namespace engine
