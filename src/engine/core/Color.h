#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// Red, green, blue and straight alpha, each from 0 to 1. White unless told otherwise.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color fromBytes(int red, int green, int blue, int alpha = 255) {
        constexpr float full = 255;
        return {float(red) / full, float(green) / full, float(blue) / full, float(alpha) / full};
    }

    /// "#RRGGBB", "#RRGGBBAA" or the name of a colour in the style sheets, optionally followed by an alpha:
    /// "ink 0.6". Throws on anything else.
    static Color parse(std::string_view text);
    static std::optional<Color> fromHex(std::string_view text);

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
    bool operator==(const Color&) const = default;
};

constexpr Color mix(const Color& from, const Color& to, float share) {
    const auto channel = [share](float start, float end) { return start + (end - start) * share; };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

} // namespace engine
