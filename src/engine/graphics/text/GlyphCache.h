#pragma once

#include "engine/core/Service.h"
#include "engine/graphics/TextStyle.h"

#include <array>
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
///
/// A switch of scenes starts the pages afresh: from its first frame on, the glyphs given lie on pages begun at the
/// switch, those known before it copied there as that frame asks for them again. So a page of the scenes left behind
/// lasts only while a label holds one of its glyphs, rather than for as long as any later frame draws a few of them.
class GlyphCache : public Service {
public:
    /// The sizes at which glyphs are drawn, the smallest first.
    static constexpr std::array pixelSizes{12, 16, 22, 30, 40, 54, 72, 96, 128, 176, 256};

    /// The size at which to draw glyphs that are shown that many pixels high. There are few such sizes, so a label
    /// that grows or shrinks needs new glyphs only now and then.
    static int pixelSizeFor(float shownPixels);

    /// `outline` is in pixels; 0 gives the glyph itself.
    Glyph glyph(Font font, char32_t code, int pixelSize, int outline);
    /// The glyph if it lies on a page begun since the last fresh start; none where `glyph` would have to make it, or
    /// copy it there from a page of before.
    std::optional<Glyph> find(Font font, char32_t code, int pixelSize, int outline) const;
    /// Counts the fresh starts: a label whose glyphs were given before the last one asks for them again.
    int generation() const { return starts; }

    void beginFrame() override;

private:
    using Key = std::tuple<Font, char32_t, int, int>;

    Glyph make(Font font, char32_t code, int pixelSize, int outline);
    Glyph moved(const Glyph& glyph);
    /// The top left of a free place on `page`, which may be a new one afterwards.
    glm::ivec2 reserve(glm::ivec2 size);
    void openPage();
    void startAfresh();

    std::map<Key, Glyph> known;
    /// What was known before the fresh start, through its first frame.
    std::map<Key, Glyph> knownBefore;
    std::shared_ptr<Texture> page;
    int pageCount = 0;
    glm::ivec2 cursor{0};
    int rowHeight = 0;
    int starts = 0;
    int replacementsSeen = 0;
};

} // namespace engine
