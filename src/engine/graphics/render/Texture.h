#pragma once

#include "engine/graphics/render/DrawList.h"

struct z_stream_s;

namespace engine {

/// Pixels with straight alpha, row by row from the top.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Rgba fill);
    /// Throws when the file is no picture.
    static Bitmap read(const std::string& path);
    /// The size of a PNG file's picture, from its header alone. Throws when even that cannot be read.
    static Vec2 sizeOf(const std::string& path);
    void writePng(const std::string& path) const;
    bool operator==(const Bitmap&) const = default;

    Rgba& at(int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; }
    const Rgba& at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

/// A PNG file read a few rows at a time, so that a large picture need not be held whole: each row as pixels with
/// straight alpha, whatever the file holds (a palette, grey, 16 bits a channel, no alpha). An interlaced file gives its
/// rows only with its last pass, so it is decoded whole as it is opened, and held until its last row is read.
class PngRowReader {
public:
    /// Reads the header. Throws when the file is no picture.
    explicit PngRowReader(const std::string& path);
    PngRowReader(PngRowReader&&) noexcept;
    PngRowReader& operator=(PngRowReader&&) noexcept;
    ~PngRowReader();

    glm::ivec2 size() const;
    int rowsLeft() const;
    /// What it holds beside a row: the picture of an interlaced file.
    std::size_t bytesHeld() const;
    /// The next whole rows of the picture, from the top, as many as fit. Throws when the file is damaged.
    void read(std::span<Rgba> rows);
    /// The alpha of the rows left, row by row from the top, decoded as many whole rows at a time as `bandBytes` holds
    /// of their colour, one row at least: so no more of the picture's colour is held at once. Throws when the file is
    /// damaged.
    std::vector<std::uint8_t> readAlphas(std::size_t bandBytes);

private:
    struct Decoder;
    std::unique_ptr<Decoder> decoder;
};

/// A PNG file made as the rows of its picture come, so that a picture read a part at a time, as the screen is, is
/// never held whole. What they compress to is held until it is written.
class PngRows {
public:
    PngRows(int width, int height);
    PngRows(const PngRows&) = delete;
    PngRows& operator=(const PngRows&) = delete;
    ~PngRows();

    /// The next whole rows of the picture, from the top.
    void add(std::span<const Rgba> rows);
    /// Throws if the file cannot be written, or not every row was added.
    void write(const std::string& path);

private:
    void compress(int flush);

    int width;
    int height;
    int rowsAdded = 0;
    std::unique_ptr<z_stream_s> stream;
    /// The last row added; zeros before the first, from which the first differs by itself.
    std::vector<std::uint8_t> above;
    std::vector<std::uint8_t> filtered;
    std::vector<std::uint8_t> packed;
};

/// How a renderer smooths a picture drawn at another size than its own: from the nearest of its sizes, each pixel
/// mixed from the four nearest pixels of that size. Mixing the two nearest sizes as well would cost a software
/// renderer a third more for every pixel drawn smaller than its picture, which is most of them in a small window.
namespace smoothing {

/// Below a quarter of its size, a sprite would take on colour from its neighbours on the page.
constexpr std::size_t smallerSizes = 2;
/// Leans towards the larger size, which keeps outlines crisp: a picture drawn at half its size, as a small window
/// shows most of them, is still taken from its full size.
constexpr float levelBias = -0.6f;

/// How far from a point, in pixels of the texture, the smoothing takes in, where a pixel of the picture spans that
/// many of them.
float reach(float texelsPerPixel);
/// How many of its smaller sizes, the largest first, a picture drawn so may be taken from.
std::size_t smallerSizesTaken(float texelsPerPixel);
/// The largest of its sizes, 0 the full one, that a renderer may take for a picture drawn so, where a pixel spans that
/// many of its pixels along either way across it.
std::size_t largestSizeTaken(float texelsPerPixel);

} // namespace smoothing

/// Which pixels of a picture are wholly opaque. A part of the picture whose smoothing takes in only those hides what
/// is below it, which then need not be drawn.
class OpaquePixels {
public:
    /// None.
    OpaquePixels() = default;
    /// Of a picture of that size that is opaque all over.
    static OpaquePixels whole(glm::ivec2 size);
    /// Of a picture of that size, whose rows are added as they come; none opaque until then.
    explicit OpaquePixels(glm::ivec2 size);
    explicit OpaquePixels(const Bitmap& bitmap);

    /// Rows of the picture, the first of them at `top`.
    void addRows(int top, const Bitmap& rows);

    /// Whether every pixel within, in pixels from the top left, is opaque. Beyond the edge, the edge's pixels count.
    bool cover(const Rect& pixels) const;
    /// Whether it knows no pixels at all, as before a renderer has looked at them.
    bool isEmpty() const { return words.empty(); }
    bool operator==(const OpaquePixels&) const = default;

private:
    static constexpr int wordBits = 64;

    bool isRowOpaque(int row, int firstColumn, int lastColumn) const;

    int width = 0;
    int height = 0;
    int wordsPerRow = 0;
    std::vector<std::uint64_t> words;
};

/// A renderer's copy of a texture outlives the last frame that drew it by this long, so that a panel that is opened
/// again need not read its page again. A sprite that is held but not drawn, on a hidden panel or in a scene left
/// behind, keeps nothing. It is counted in time rather than frames, as the memory must come back as soon on a machine
/// that draws fewer of them.
constexpr double secondsKeptUnused = 10;

/// What sprites are cut from: a file that is read when needed, pixels in memory, or a camera's picture. It knows
/// nothing of the graphics card; a renderer keeps its own copy, and watches `version`.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    /// Reads no more of the PNG file than its size. Throws when even that fails.
    static std::shared_ptr<Texture> ofFile(const std::string& path);
    static std::shared_ptr<Texture> ofBitmap(Bitmap bitmap);
    /// Clear, to be filled through `editAlphas`. Glyphs are white, so a page of them keeps their alpha alone, one byte
    /// a pixel.
    static std::shared_ptr<Texture> forGlyphs(int side);
    static std::shared_ptr<Texture> forDrawing(Vec2 size);
    ~Texture();

    /// Whether a texture of that key is still held by anything but the places that it lends: two textures of one file
    /// share a renderer's copy.
    static bool isHeld(const std::string& key);
    /// The page for a sprite of another page that keeps a place on it too. The place holds the texture, but not for
    /// itself: a page that only such places hold is no longer held (`isHeld`, `isHeldForItsOwn`), and a switch lets
    /// go of its copy as of one that nothing holds, while the sprites fall back to their own pages (`Sprite::toDraw`).
    static std::shared_ptr<Texture> lend(std::shared_ptr<Texture> page);
    /// Whether anything holds it but the places that it lends.
    bool isHeldForItsOwn() const;
    /// A renderer let go of its copy of that file at a switch: the places that its textures lend are drawn from their
    /// sprites' own pages until a sprite of its own is drawn again, rather than read it again for them.
    static void noteLetGoAtASwitch(const std::string& key);
    bool isLetGoAtASwitch() const { return letGoAtASwitch; }
    /// What a renderer found opaque in a file that it read ahead, for the textures of that file that it has not yet
    /// handed pixels to: so the first frame that draws one leaves out what it hides. Empty pixels forget them.
    static void shareOpaquePixels(const std::string& key, OpaquePixels pixels);

    /// The same for two textures only if their pixels are.
    const std::string& key() const { return ownKey; }
    int version() const { return changes; }
    Vec2 size() const { return ownSize; }
    bool isFile() const { return kind == Kind::File; }
    bool holdsGlyphs() const { return kind == Kind::Glyphs; }

    /// The pixels of anything but a file or glyphs.
    const Bitmap& bitmap() const { return ownBitmap; }
    /// The alpha of a page of glyphs, row by row from the top.
    std::span<const std::uint8_t> glyphAlphas() const { return alphas; }
    std::span<std::uint8_t> editAlphas();
    /// Null unless it is a camera's picture.
    const DrawList* drawing() const { return ownDrawing.get(); }
    DrawList& editDrawing();
    /// The picture stays as it was last drawn, and what it was drawn from is let go.
    void forgetDrawing();

    /// From 0 to 1. A file is decoded for this once, a band of rows at a time as a page is, so that its colour is never
    /// held whole; its alpha is kept.
    float alphaAt(Vec2 pixel);

    /// Whether that part, in fractions of the texture from its top left, is opaque as far as the smoothing reaches
    /// around it, in pixels of the texture. False until a renderer has taken the pixels or shared what it found in
    /// them, and again from an edit until it takes them again.
    bool isOpaqueWithin(const Rect& uv, float reach) const;
    /// A renderer tells what it finds in the pixels that it takes.
    void setOpaquePixels(OpaquePixels pixels) { opaque = std::move(pixels); }

    /// When a sprite of its own was last drawn, from it or from a larger page that holds the sprite too, in unscaled
    /// game time; none before the first. A renderer that draws the frames keeps its copy at least `secondsKeptUnused`
    /// from then, for as long as the texture lasts, and a sprite drawn from it that is not its own keeps it no longer.
    std::optional<double> lastDrawn() const { return drawn; }
    void noteDrawn(double when) {
        drawn = when;
        letGoAtASwitch = false;
    }

private:
    enum class Kind { File, Bitmap, Glyphs, Drawing };

    /// A key of its own unless one is given.
    static std::shared_ptr<Texture> make(Kind kind, Vec2 size, std::string key = {});

    Kind kind = Kind::Bitmap;
    std::string ownKey;
    Vec2 ownSize{0};
    int changes = 0;
    Bitmap ownBitmap;
    std::unique_ptr<DrawList> ownDrawing;
    /// A page of glyphs' own pixels; of a file or a bitmap, their alpha once asked for.
    std::vector<std::uint8_t> alphas;
    OpaquePixels opaque;
    std::optional<double> drawn;
    /// The places that hold it through `lend`.
    long lentPlaces = 0;
    bool letGoAtASwitch = false;
};

} // namespace engine
