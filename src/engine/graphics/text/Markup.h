#pragma once

#include "engine/core/Color.h"
#include "engine/graphics/TextStyle.h"

#include <optional>

namespace engine {

/// One character, and what the tags around it make of it.
struct Letter {
    /// Stands for a <sprite=..> tag.
    static constexpr char32_t picture = 0xFFFC;

    char32_t code = 0;
    Font font = Font::Body;
    /// Before best fit.
    float size = 0;
    /// None for the label's own.
    std::optional<Color> color;
    Sprite sprite;
};

/// Anything between angle brackets that is no known tag stays text.
std::vector<Letter> parseMarkup(std::string_view text, const TextStyle& style);
std::string withoutMarkup(std::string_view text, const TextStyle& style);

} // namespace engine
