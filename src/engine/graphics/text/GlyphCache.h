#pragma once

#include "engine/core/Service.h"
#include "engine/graphics/TextStyle.h"

#include <map>

namespace engine {

struct Bitmap;

struct Glyph {
    /// None for a blank.
    Sprite sprite;
    /// Around the pen, in ems.
    Rect area;
};

/// Glyphs as sprites on shared pages, each drawn when it is first needed.
class GlyphCache : public Service {
public:
    /// The size at which to draw glyphs that are shown that many pixels high. There are few such sizes, so a label
    /// that grows or shrinks needs new glyphs only now and then.
    static int pixelSizeFor(float shownPixels);

    /// `outline` is in pixels; 0 gives the glyph itself.
    Glyph glyph(Font font, char32_t code, int pixelSize, int outline);

private:
    Glyph make(Font font, char32_t code, int pixelSize, int outline);
    /// The top left of a free place on `page`, which may be a new one afterwards.
    glm::ivec2 reserve(glm::ivec2 size);
    void openPage();

    std::map<std::tuple<Font, char32_t, int, int>, Glyph> known;
    std::shared_ptr<Texture> page;
    int pageCount = 0;
    glm::ivec2 cursor{0};
    int rowHeight = 0;
};

} // namespace engine
