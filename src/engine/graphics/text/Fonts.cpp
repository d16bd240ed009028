/*
 * Measures characters and draws their bitmaps through SDL_ttf. A font and a character lead to the
 * first face that has the character, and a face's file is opened on first use. Measurements are
 * kept in ems, so later questions are answered from a map. Drawing starts from the same choice of
 * face but uses a second handle, whose size and outline may change freely. The library has to run
 * before a face is opened and until the last one is closed.
 */
#include "engine/graphics/text/Fonts.h"

#include "engine/graphics/render/Sdl.h"
#include "engine/graphics/render/Texture.h"
#include "engine/scenefile/Assets.h"

#include <SDL_ttf.h>

namespace engine {
namespace {

/// In the order of `Font`, then the one for Chinese.
constexpr std::array faceFiles{"title.otf", "body.ttf", "bodyBold.ttf", "fallback.ttc"};
constexpr std::size_t fallbackFace = 3;
/// SDL measures in whole pixels; at this size they are fine enough.
constexpr int measuringSize = 1000;

using FontHandle = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

FontHandle openFont(const std::string& path) {
    FontHandle font(TTF_OpenFont(path.c_str(), measuringSize), &TTF_CloseFont);
    if (!font) throwSdlError("open " + path);
    // Hinting would fit the outlines to the pixel grid of one size, and widths taken at 1000
    // pixels would no longer scale evenly to others.
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

float toEms(int measured) {
    return static_cast<float>(measured) / measuringSize;
}

// A code point needs at most 21 bits, so the parts cannot overlap: `code` lies lowest, `other`
// from bit 21, the font from bit 42. The order of a pair counts, so AV and VA have different keys.
std::uint64_t keyOf(Font font, char32_t code, char32_t other = 0) {
    constexpr int codeBits = 21;
    return (static_cast<std::uint64_t>(font) << codeBits | other) << codeBits | code;
}

Bitmap whiteWithAlphaOf(const SDL_Surface& argb) {
    Bitmap bitmap(argb.w, argb.h, {255, 255, 255, 0});
    for (int y = 0; y < argb.h; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(static_cast<const char*>(argb.pixels) + y * argb.pitch);
        for (int x = 0; x < argb.w; ++x)
            bitmap.at(x, y)[3] = static_cast<std::uint8_t>(row[x] >> argb.format->Ashift);
    }
    return bitmap;
}

} // namespace

/// One file, opened twice: drawing changes its handle's size all the time.
class Fonts::Face {
public:
    explicit Face(const std::string& path) : measuring(openFont(path)), drawing(openFont(path)) {}

    FontHandle measuring;
    FontHandle drawing;
};

Fonts::Fonts() : faces(faceFiles.size()) {
    if (TTF_Init() != 0) throwSdlError("start the fonts");
}

Fonts::~Fonts() {
    // Members outlive the destructor's body, so without this the handles would be closed after
    // TTF_Quit.
    faces.clear();
    TTF_Quit();
}

float Fonts::kerning(Font font, char32_t previous, char32_t code) {
    const auto [entry, isNew] = knownKerning.try_emplace(keyOf(font, code, previous), 0);
    if (isNew) {
        const Face* shared = metrics(font, code).face;
        // The two glyphs come from different files, which hold no kerning for each other; the 0
        // entered above stays as the answer.
        if (shared != metrics(font, previous).face) return 0;
        entry->second = toEms(TTF_GetFontKerningSizeGlyphs32(shared->measuring.get(), previous, code));
    }
    return entry->second;
}

float Fonts::lineHeight(Font font) {
    // The title font has only capitals, so nothing hangs below its lines.
    return font == Font::Title ? 1.05f : 1.25f;
}

bool Fonts::canDraw(Font font, char32_t code) {
    return TTF_GlyphIsProvided32(faceWith(font, code).measuring.get(), code) != 0;
}

Bitmap Fonts::rasterize(Font font, char32_t code, int pixelSize, int outline, Vec2& origin) {
    TTF_Font* handle = metrics(font, code).face->drawing.get();
    // The handle may still have the outline of the last glyph drawn, and the pen's place is worked
    // out from the bare glyph. With left -3, ascent 40, top 44 and an outline of 2, the origin is
    // (5, 46).
    TTF_SetFontOutline(handle, 0);
    TTF_SetFontSize(handle, pixelSize);

    // SDL makes room for a glyph that reaches left of the pen or above the line, and for the outline all around.
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(handle, code, &left, nullptr, nullptr, &top, nullptr);
    origin = {std::max(0, -left) + outline, std::max(TTF_FontAscent(handle), top) + outline};

    TTF_SetFontOutline(handle, outline);
    const SdlPointer<SDL_Surface> surface(TTF_RenderGlyph32_Blended(handle, code, {255, 255, 255, 255}));
    return surface ? whiteWithAlphaOf(*surface) : Bitmap{};
}

const Fonts::Metrics& Fonts::metrics(Font font, char32_t code) {
    const std::uint64_t key = keyOf(font, code);
    if (const auto known = knownMetrics.find(key); known != knownMetrics.end()) return known->second;

    Face& source = faceWith(font, code);
    int top = 0;
    int advance = 0;
    TTF_GlyphMetrics32(source.measuring.get(), code, nullptr, nullptr, nullptr, &top, &advance);
    return knownMetrics[key] = {&source, toEms(advance), toEms(top)};
}

Fonts::Face& Fonts::faceWith(Font font, char32_t code) {
    const auto wanted = static_cast<std::size_t>(font);
    for (const std::size_t index : {wanted, static_cast<std::size_t>(Font::BodyBold), fallbackFace}) {
        if (TTF_GlyphIsProvided32(face(index).measuring.get(), code)) return face(index);
    }
    // No face has it. The wanted one is returned all the same, which is why canDraw asks the face
    // again.
    return face(wanted);
}

Fonts::Face& Fonts::face(std::size_t index) {
    if (!faces[index]) faces[index] = std::make_unique<Face>(programFolder() / "assets/fonts" / faceFiles[index]);
    return *faces[index];
}

} // namespace engine
