#include "engine/graphics/text/GlyphCache.h"

#include "engine/core/Scenes.h"
#include "engine/graphics/render/Texture.h"
#include "engine/graphics/text/Fonts.h"

namespace engine {
namespace {

constexpr int pageSide = 1024;
/// Beyond this many since the last switch the cache forgets its glyphs. Labels keep the pages that they still show.
constexpr int mostPages = 12;
/// Glyphs lie between pixels. Drawn somewhat too large and shrunk, small ones stay sharp there.
constexpr float oversampling = 1.35f;
constexpr float mostExtraPixels = 12;
/// Clear pixels around a glyph, for the filter to fade into.
constexpr int margin = 1;

struct Ink {
    glm::ivec2 min{std::numeric_limits<int>::max()};
    glm::ivec2 end{0};
};

Ink inkOf(const Bitmap& bitmap) {
    Ink ink;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (bitmap.at(x, y)[3] == 0) continue;
            ink.min = glm::min(ink.min, {x, y});
            ink.end = glm::max(ink.end, {x + 1, y + 1});
        }
    }
    return ink;
}

std::size_t offsetOf(glm::ivec2 pixel) {
    return static_cast<std::size_t>(pixel.y * pageSide + pixel.x);
}

/// Into a page of glyphs' alpha.
void copyInk(const Bitmap& from, const Ink& ink, std::span<std::uint8_t> to, glm::ivec2 place) {
    for (int y = ink.min.y; y < ink.end.y; ++y) {
        const auto row = to.subspan(offsetOf({place.x, place.y + y - ink.min.y}));
        const Rgba* const first = &from.at(ink.min.x, y);
        std::transform(first, first + (ink.end.x - ink.min.x), row.begin(), [](const Rgba& pixel) { return pixel[3]; });
    }
}

/// From one page of glyphs' alpha to another.
void copyPart(std::span<const std::uint8_t> from, glm::ivec2 source, glm::ivec2 size, std::span<std::uint8_t> to,
              glm::ivec2 place) {
    for (int y = 0; y < size.y; ++y) {
        const auto row = from.subspan(offsetOf({source.x, source.y + y}), static_cast<std::size_t>(size.x));
        std::ranges::copy(row, to.subspan(offsetOf({place.x, place.y + y})).begin());
    }
}

Sprite spriteOn(const std::shared_ptr<Texture>& page, glm::ivec2 place, glm::ivec2 size) {
    return {{}, page, {.source = {place, place + size}, .size = size}};
}

} // namespace

int GlyphCache::pixelSizeFor(float shownPixels) {
    const float wanted = std::min(shownPixels * oversampling, shownPixels + mostExtraPixels);
    const auto size =
        std::ranges::find_if(pixelSizes, [wanted](int step) { return static_cast<float>(step) >= wanted; });
    return size == pixelSizes.end() ? pixelSizes.back() : *size;
}

Glyph GlyphCache::glyph(Font font, char32_t code, int pixelSize, int outline) {
    const Key key{font, code, pixelSize, outline};
    if (const auto entry = known.find(key); entry != known.end()) return entry->second;

    const auto before = knownBefore.find(key);
    const Glyph made = before != knownBefore.end() ? moved(before->second) : make(font, code, pixelSize, outline);
    known.emplace(key, made);
    return made;
}

std::optional<Glyph> GlyphCache::find(Font font, char32_t code, int pixelSize, int outline) const {
    const auto entry = known.find({font, code, pixelSize, outline});
    if (entry == known.end()) return std::nullopt;
    return entry->second;
}

/// The frame after a switch has asked for all the glyphs that it draws, and those of the scenes left behind that it did
/// not ask for go. The next switch starts afresh before its first frame is drawn.
void GlyphCache::beginFrame() {
    knownBefore.clear();
    const int replacements = scenes().replacements();
    if (replacements == replacementsSeen) return;
    replacementsSeen = replacements;
    startAfresh();
}

void GlyphCache::startAfresh() {
    knownBefore = std::exchange(known, {});
    page.reset();
    pageCount = 0;
    ++starts;
}

Glyph GlyphCache::make(Font font, char32_t code, int pixelSize, int outline) {
    Vec2 origin;
    const Bitmap bitmap = service<Fonts>().rasterize(font, code, pixelSize, outline, origin);
    const Ink ink = inkOf(bitmap);
    if (ink.end.x == 0) return {};

    const glm::ivec2 size = ink.end - ink.min + 2 * margin;
    if (std::max(size.x, size.y) > pageSide) return {};
    const glm::ivec2 place = reserve(size);
    copyInk(bitmap, ink, page->editAlphas(), place + margin);

    const Vec2 bottomLeft{static_cast<float>(ink.min.x - margin) - origin.x,
                          origin.y - static_cast<float>(ink.end.y + margin)};
    const auto em = static_cast<float>(pixelSize);
    return {spriteOn(page, place, size), {bottomLeft / em, (bottomLeft + Vec2(size)) / em}};
}

/// The same pixels on the page being filled, in the place that drawing it anew would give it.
Glyph GlyphCache::moved(const Glyph& glyph) {
    if (!glyph.sprite) return glyph;

    const Rect& source = glyph.sprite.shape().source;
    const glm::ivec2 from{source.min};
    const glm::ivec2 size = glm::ivec2{source.max} - from;
    const glm::ivec2 place = reserve(size);
    copyPart(glyph.sprite.texture()->glyphAlphas(), from, size, page->editAlphas(), place);
    return {spriteOn(page, place, size), glyph.area};
}

glm::ivec2 GlyphCache::reserve(glm::ivec2 size) {
    if (cursor.x + size.x > pageSide) cursor = {0, cursor.y + std::exchange(rowHeight, 0)};
    if (!page || cursor.y + size.y > pageSide) openPage();

    rowHeight = std::max(rowHeight, size.y);
    return std::exchange(cursor, {cursor.x + size.x, cursor.y});
}

void GlyphCache::openPage() {
    if (++pageCount % mostPages == 0) known.clear();
    page = Texture::forGlyphs(pageSide);
    cursor = {0, 0};
    rowHeight = 0;
}

} // namespace engine
