#pragma once

#include "engine/graphics/Sprite.h"

#include <vector>

namespace engine {

enum class Font { Title, Body, BodyBold };
enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// Everything besides the words and the box that decides where a text's letters go.
struct TextStyle {
    Font font = Font::Body;
    float fontSize = 36;
    /// How far best fit may shrink it; 0 for half of `fontSize`.
    float minFontSize = 0;
    Align align = Align::Center;
    /// In units at the full font size.
    float letterSpacing = 0;
    /// A factor on the font's own distance between lines.
    float lineSpacing = 1;
    bool wrap = true;
    bool bestFit = true;
    bool upperCase = false;
    bool markup = true;
    /// What <sprite=0>, <sprite=1> ... show.
    std::vector<Sprite> sprites;
};

} // namespace engine
