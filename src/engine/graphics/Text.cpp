#include "engine/graphics/Text.h"

#include "engine/core/Faults.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/text/GlyphCache.h"
#include "engine/graphics/text/TextLayout.h"
#include "engine/scenefile/Binding.h"
#include "engine/scenefile/Translator.h"

namespace engine {
namespace {

/// Accents and swashes reach this far beyond the lines.
constexpr float overhangInEms = 0.15f;

struct Mark {
    Sprite sprite;
    Rect area;
    /// None for the label's own.
    std::optional<Color> color;
};

/// How finely a label's glyphs are drawn.
struct Raster {
    int pixelSize = 0;
    int outlinePixels = 0;

    bool operator==(const Raster&) const = default;
};

/// An outline is drawn a whole number of the raster's pixels wide, and one at the least, so that a thin one still
/// shows.
int outlinePixelsAt(float outlineInEms, int pixelSize) {
    return std::max(1, static_cast<int>(std::lround(outlineInEms * static_cast<float>(pixelSize))));
}

/// How far an outline of that share of its letter reaches at the raster size where its whole pixels reach furthest.
float widestOutlineInEms(float outlineInEms) {
    if (outlineInEms <= 0) return 0;
    float widest = 0;
    for (const int pixelSize : GlyphCache::pixelSizes) {
        const auto drawn = static_cast<float>(outlinePixelsAt(outlineInEms, pixelSize));
        widest = std::max(widest, drawn / static_cast<float>(pixelSize));
    }
    return widest;
}

void addMark(std::vector<Mark>& marks, const Glyph& glyph, Vec2 pen, float em, std::optional<Color> color = {}) {
    if (glyph.sprite) marks.push_back({glyph.sprite, {pen + glyph.area.min * em, pen + glyph.area.max * em}, color});
}

void paintInOneColor(Painter& painter, const std::vector<Mark>& marks, Vec2 offset, Color color) {
    for (const Mark& mark : marks)
        painter.draw(mark.sprite, {mark.area.min + offset, mark.area.max + offset}, color);
}

} // namespace

/// What has been worked out so far; each stage rests on the one before.
struct Text::Cache {
    bool isParsed = false;
    std::optional<Rect> arrangedIn;
    /// None until the marks hold every letter's glyph.
    std::optional<Raster> raster;
    /// Of the glyph cache, when the marks were made.
    int glyphGeneration = 0;

    TextLayout layout;
    std::vector<Mark> outlines;
    std::vector<Mark> glyphs;
    std::vector<Mark> pictures;

    /// New glyphs take room on a page that stays while any label shows one of them. Unless `mayMakeGlyphs`, the marks
    /// take only the glyphs that the cache finds on its pages, and where a letter's glyph is not among them, they hold
    /// the pictures alone and it is false.
    bool makeMarks(Raster wanted, bool mayMakeGlyphs);
};

bool Text::Cache::makeMarks(Raster wanted, bool mayMakeGlyphs) {
    GlyphCache& source = service<GlyphCache>();
    raster.reset();
    outlines.clear();
    glyphs.clear();
    pictures.clear();

    bool hasEveryGlyph = true;
    const auto glyphOf = [&](const Letter& letter, int outline) -> std::optional<Glyph> {
        if (mayMakeGlyphs) return source.glyph(letter.font, letter.code, wanted.pixelSize, outline);
        return source.find(letter.font, letter.code, wanted.pixelSize, outline);
    };
    for (std::size_t index = 0; index < layout.letters().size(); ++index) {
        const Letter& letter = layout.letters()[index];
        if (letter.sprite) pictures.push_back({letter.sprite, layout.pictureArea(index)});
        if (!hasEveryGlyph || letter.code <= U' ' || letter.code == Letter::picture) continue;

        const std::optional<Glyph> glyph = glyphOf(letter, 0);
        const std::optional<Glyph> outline =
            wanted.outlinePixels > 0 ? glyphOf(letter, wanted.outlinePixels) : std::optional<Glyph>(Glyph{});
        hasEveryGlyph = glyph && outline;
        if (!hasEveryGlyph) continue;

        const float em = letter.size * layout.scale();
        addMark(glyphs, *glyph, layout.pen(index), em, letter.color);
        addMark(outlines, *outline, layout.pen(index), em);
    }
    if (!hasEveryGlyph) {
        glyphs.clear();
        outlines.clear();
        return false;
    }
    raster = wanted;
    glyphGeneration = source.generation();
    return true;
}

ENGINE_COMPONENT(Text);

void Text::describe(Binding<Text>& bind) {
    bind.inherit<Graphic>();
    bind.field("text", &Text::setWrittenText);
    bind.field("font", &Text::setFont);
    bind.field("fontSize", &Text::setFontSize);
    bind.field("minFontSize", &Text::setMinFontSize);
    bind.field("align", &Text::setAlign);
    bind.field("letterSpacing", &Text::setLetterSpacing);
    bind.field("lineSpacing", &Text::setLineSpacing);
    bind.field("wrap", &Text::setWrap);
    bind.field("bestFit", &Text::setBestFit);
    bind.field("upperCase", &Text::setUpperCase);
    bind.field("markup", &Text::setMarkup);
    bind.field("sprites", &Text::setSprites);
    bind.field("outline", &Text::setOutline);
    bind.field("shadow", &Text::setShadow);
    ENGINE_BIND(outlineColor, shadowColor);
}

Text::Text() : cache(std::make_unique<Cache>()) {}

Text::~Text() = default;

void Text::setText(std::string_view text) {
    writtenKey.clear();
    if (content == text) return;

    content = text;
    invalidate();
}

void Text::setWrittenText(std::string_view written) {
    setText(resolveText(written));
    if (written.starts_with('@')) writtenKey = written;
}

void Text::retranslate() {
    if (!writtenKey.empty()) setWrittenText(std::string(writtenKey));
}

std::string Text::plainText() const {
    return withoutMarkup(content, ownStyle);
}

bool Text::overflows() const {
    return laidOut().layout.overflows();
}

float Text::fittedFontSize() const {
    return ownStyle.fontSize * laidOut().layout.scale();
}

int Text::lineCount() const {
    return laidOut().layout.lineCount();
}

Rect Text::caretRect(std::size_t characters) const {
    constexpr float belowBaseline = 0.2f;
    constexpr float aboveBaseline = 0.9f;
    const TextLayout& layout = laidOut().layout;
    const Vec2 pen = layout.pen(std::min(characters, layout.letters().size()));
    const Vec2 em{0, fittedFontSize()};
    return {pen - em * belowBaseline, pen + em * aboveBaseline};
}

float Text::preferredWidth() const {
    return parsed().layout.measure(0).x;
}

float Text::preferredHeight(float width) const {
    return parsed().layout.measure(width).y;
}

Rect Text::paintedBounds() const {
    if (content.empty()) return {};

    // Each letter's glyph and outline are drawn at its own size, so the largest letter reaches farthest.
    const TextLayout& layout = laidOut().layout;
    float largestSize = 0;
    for (const Letter& letter : layout.letters())
        largestSize = std::max(largestSize, letter.size);
    const float largestEm = largestSize * layout.scale();
    const Vec2 reach = glm::abs(shadowOffset) + largestEm * (widestOutlineInEms(outlineInEms()) + overhangInEms);
    return {layout.extent().min - reach, layout.extent().max + reach};
}

Rect Text::letterBounds() const {
    if (content.empty()) return {};
    return laidOut().layout.extent();
}

void Text::paint(Painter& painter) const {
    const Cache& marks = withGlyphs(painter);
    painter.dropTint();

    if (shadowOffset != Vec2{0}) {
        paintInOneColor(painter, marks.outlines.empty() ? marks.glyphs : marks.outlines, shadowOffset, shadowColor);
    }
    paintInOneColor(painter, marks.outlines, Vec2{0}, outlineColor);
    const Color ownColor = color().withAlpha(1);
    for (const Mark& glyph : marks.glyphs)
        painter.draw(glyph.sprite, glyph.area, glyph.color.value_or(ownColor));
    paintInOneColor(painter, marks.pictures, Vec2{0}, Color{});
}

float Text::outlineInEms() const {
    return outlineWidth > 0 ? std::min(1.0f, outlineWidth / ownStyle.fontSize) : 0;
}

void Text::invalidate() {
    cache->isParsed = false;
    notifyPreferredSizeChanged();
}

Text::Cache& Text::parsed() const {
    if (!cache->isParsed) {
        cache->layout.setText(content, ownStyle);
        cache->isParsed = true;
        cache->arrangedIn.reset();
    }
    return *cache;
}

Text::Cache& Text::laidOut() const {
    const Rect box = object().rect();
    if (parsed().arrangedIn != box) {
        cache->layout.arrange(box);
        cache->arrangedIn = box;
        cache->raster.reset();
    }
    return *cache;
}

const Text::Cache& Text::withGlyphs(Painter& painter) const {
    Raster wanted{GlyphCache::pixelSizeFor(fittedFontSize() * painter.pixelsPerUnit())};
    if (outlineWidth > 0) wanted.outlinePixels = outlinePixelsAt(outlineInEms(), wanted.pixelSize);
    const bool isCurrent = cache->raster == wanted && cache->glyphGeneration == service<GlyphCache>().generation();
    if (!isCurrent && !cache->makeMarks(wanted, false)) {
        // A label that covers hide whole makes no glyphs.
        painter.drawOnceShown([this, wanted] { guarded(*this, [&] { cache->makeMarks(wanted, true); }); });
    }
    return *cache;
}

} // namespace engine
