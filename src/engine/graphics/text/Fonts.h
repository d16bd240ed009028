#pragma once

#include "engine/core/Service.h"
#include "engine/graphics/TextStyle.h"

#include <unordered_map>

namespace engine {

struct Bitmap;

/// The font files. Lengths are in ems, so one measurement serves every size. A character that a font lacks is taken
/// from the first other one that has it.
class Fonts : public Service {
public:
    Fonts();
    ~Fonts() override;

    float advance(Font font, char32_t code) { return metrics(font, code).advance; }
    float kerning(Font font, char32_t previous, char32_t code);
    float capHeight(Font font) { return metrics(font, U'H').top; }
    static float lineHeight(Font font);
    /// Whether the font, or one that it falls back on, has the character.
    bool canDraw(Font font, char32_t code);

    /// Draws a glyph in white, or with `outline` a line reaching that many pixels from its edge. `origin` is set to
    /// the pen's place in the bitmap.
    Bitmap rasterize(Font font, char32_t code, int pixelSize, int outline, Vec2& origin);

private:
    class Face;

    struct Metrics {
        Face* face;
        float advance;
        float top;
    };

    const Metrics& metrics(Font font, char32_t code);
    Face& faceWith(Font font, char32_t code);
    Face& face(std::size_t index);

    std::vector<std::unique_ptr<Face>> faces;
    std::unordered_map<std::uint64_t, Metrics> knownMetrics;
    std::unordered_map<std::uint64_t, float> knownKerning;
};

} // namespace engine
