/*
 * Turns colour text into a `Color`: `parse` splits off an optional alpha and looks the rest up as
 * hex digits or as a style sheet name.
 */
#include "engine/core/Color.h"

#include "engine/base/Strings.h"
#include "engine/core/World.h"
#include "engine/scenefile/StyleSheet.h"

#include <charconv>
#include <fmt/format.h>
#include <stdexcept>

namespace engine {

std::optional<Color> Color::fromHex(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;

    const std::string_view digits = text.substr(1);
    if (digits.size() != 6 && digits.size() != 8) return std::nullopt;

    std::uint32_t packed = 0;
    const char* end = digits.data() + digits.size();
    // from_chars stops at the first character that isn't a hex digit, so stopping before the end
    // means a bad one.
    if (std::from_chars(digits.data(), end, packed, 16).ptr != end) return std::nullopt;
    // Six digits get an opaque alpha byte: 102030 becomes 102030FF.
    if (digits.size() == 6) packed = packed << 8U | 0xFFU;

    const auto byte = [packed](unsigned shift) { return static_cast<int>(packed >> shift & 0xFFU); };
    return fromBytes(byte(24), byte(16), byte(8), byte(0));
}

Color Color::parse(std::string_view text) {
    const std::size_t blank = text.find(' ');
    const std::string_view name = text.substr(0, blank);
    const auto color = name.starts_with('#') ? fromHex(name) : service<StyleSheet>().color(name);
    if (color && blank == std::string_view::npos) return *color;

    const auto alpha = color ? parseFloat(trim(text.substr(blank))) : std::nullopt;
    if (!color || !alpha) throw std::runtime_error(fmt::format("\"{}\" is not a colour", text));
    // The given alpha replaces the colour's own: "#FF000080 0.25" has alpha 0.25.
    return color->withAlpha(*alpha);
}

} // namespace engine
