#include "engine/graphics/render/Texture.h"

#include "engine/graphics/render/Sdl.h"

#include <SDL_image.h>
#include <fstream>
#include <mutex>
#include <unordered_map>
#include <zlib.h>

namespace engine {
namespace {

constexpr int bytesPerPixel = sizeof(Rgba);

/// How many textures there are of each key, and what a renderer found opaque in the files that it read ahead.
class Holders {
public:
    void add(const std::string& key) {
        const std::scoped_lock lock(mutex);
        ++counts[key];
    }

    void remove(const std::string& key) {
        const std::scoped_lock lock(mutex);
        if (--counts[key] == 0) counts.erase(key);
    }

    bool has(const std::string& key) {
        const std::scoped_lock lock(mutex);
        return counts.contains(key);
    }

    void share(const std::string& key, OpaquePixels pixels) {
        const std::scoped_lock lock(mutex);
        if (pixels.isEmpty()) {
            shared.erase(key);
        } else {
            shared.insert_or_assign(key, std::move(pixels));
        }
    }

    bool sharedCover(const std::string& key, const Rect& pixels) {
        const std::scoped_lock lock(mutex);
        const auto found = shared.find(key);
        return found != shared.end() && found->second.cover(pixels);
    }

private:
    std::mutex mutex;
    std::unordered_map<std::string, int> counts;
    std::unordered_map<std::string, OpaquePixels> shared;
};

Holders& holders() {
    static Holders all;
    return all;
}

/// Screenshots are written while a script plays, so speed counts for more than a fifth of their size.
constexpr int pngCompression = Z_BEST_SPEED;
/// Each row is stored as its difference from the row above, which leaves long runs of zeros in flat panels.
constexpr std::uint8_t pngFilterUp = 2;
constexpr std::array<std::uint8_t, 8> pngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
/// The header's tail: eight bits a channel, red green blue alpha, deflate, filtered rows, not interlaced.
constexpr std::uint8_t pngRgbaWithEightBits[] = {8, 6, 0, 0, 0};

void appendBigEndian(std::vector<std::uint8_t>& bytes, std::uint32_t value) {
    for (const int shift : {24, 16, 8, 0})
        bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

void appendChunk(std::vector<std::uint8_t>& file, std::string_view type, std::span<const std::uint8_t> data) {
    appendBigEndian(file, static_cast<std::uint32_t>(data.size()));
    const std::size_t typeStart = file.size();
    file.insert(file.end(), type.begin(), type.end());
    file.insert(file.end(), data.begin(), data.end());
    const auto checked = std::span(file).subspan(typeStart);
    appendBigEndian(file, static_cast<std::uint32_t>(crc32(0, checked.data(), static_cast<uInt>(checked.size()))));
}

} // namespace

Bitmap::Bitmap(int width, int height, Rgba fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill) {}

/// The decoder's pixels are turned into the bitmap's in one copy where SDL can convert them as they stand, so that a
/// large page is held twice at most while it is read, not three times. Pixels of a palette go through a surface.
Bitmap Bitmap::read(const std::string& path) {
    auto decoded = ownOrThrow(IMG_Load(path.c_str()), "read " + path);
    if (SDL_ISPIXELFORMAT_INDEXED(decoded->format->format)) {
        decoded = ownOrThrow(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), "read " + path);
    }

    Bitmap bitmap(decoded->w, decoded->h, {});
    const int status =
        SDL_ConvertPixels(decoded->w, decoded->h, decoded->format->format, decoded->pixels, decoded->pitch,
                          SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), bitmap.width * bytesPerPixel);
    if (status != 0) throwSdlError("read " + path);
    return bitmap;
}

/// A PNG file begins with its signature and its header chunk, which holds width and height at fixed places.
Vec2 Bitmap::sizeOf(const std::string& path) {
    std::array<std::uint32_t, 6> words{};
    if (!std::ifstream(path, std::ios::binary).read(reinterpret_cast<char*>(words.data()), sizeof words)) {
        throw std::runtime_error(fmt::format("cannot read {}", path));
    }
    return {SDL_SwapBE32(words[4]), SDL_SwapBE32(words[5])};
}

void Bitmap::writePng(const std::string& path) const {
    PngRows file(width, height);
    file.add(pixels);
    file.write(path);
}

PngRows::PngRows(int width, int height)
    : width(width), height(height), stream(std::make_unique<z_stream>()),
      above(static_cast<std::size_t>(width) * bytesPerPixel),
      filtered(static_cast<std::size_t>(width) * bytesPerPixel + 1) {
    if (deflateInit(stream.get(), pngCompression) != Z_OK) {
        stream.reset();
        throw std::runtime_error("cannot compress a picture");
    }
}

PngRows::~PngRows() {
    if (stream) deflateEnd(stream.get());
}

/// Each row goes as its difference from the row above, after the byte that says so; the first as it is.
void PngRows::add(std::span<const Rgba> rows) {
    const std::size_t rowBytes = above.size();
    const std::size_t rowCount = width > 0 ? rows.size() / static_cast<std::size_t>(width) : 0;
    for (std::size_t row = 0; row < rowCount; ++row) {
        const auto* own = reinterpret_cast<const std::uint8_t*>(rows.data()) + row * rowBytes;
        filtered[0] = pngFilterUp;
        for (std::size_t index = 0; index < rowBytes; ++index)
            filtered[index + 1] = static_cast<std::uint8_t>(own[index] - above[index]);
        std::copy_n(own, rowBytes, above.begin());
        stream->next_in = filtered.data();
        stream->avail_in = static_cast<uInt>(filtered.size());
        compress(Z_NO_FLUSH);
        ++rowsAdded;
    }
}

void PngRows::write(const std::string& path) {
    if (rowsAdded != height) throw std::logic_error(fmt::format("{} of {} rows for {}", rowsAdded, height, path));
    compress(Z_FINISH);

    std::vector<std::uint8_t> header;
    appendBigEndian(header, static_cast<std::uint32_t>(width));
    appendBigEndian(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(), std::begin(pngRgbaWithEightBits), std::end(pngRgbaWithEightBits));
    std::vector<std::uint8_t> file(pngSignature.begin(), pngSignature.end());
    appendChunk(file, "IHDR", header);
    appendChunk(file, "IDAT", packed);
    appendChunk(file, "IEND", {});

    // A small file waits in the stream's buffer until it closes: only then is it known to be written.
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    out.close();
    if (!out) throw std::runtime_error(fmt::format("cannot write {}", path));
}

void PngRows::compress(int flush) {
    std::array<std::uint8_t, 1 << 12> out{};
    do {
        stream->next_out = out.data();
        stream->avail_out = static_cast<uInt>(out.size());
        if (deflate(stream.get(), flush) == Z_STREAM_ERROR) throw std::runtime_error("cannot compress a picture");
        packed.insert(packed.end(), out.begin(), out.end() - stream->avail_out);
    } while (stream->avail_out == 0);
}

float smoothing::reach(float texelsPerPixel) {
    // A renderer may reckon the step from pixel to pixel a little more roughly than it is.
    constexpr float margin = 1.1f;
    // The nearest size is taken, and at a tie the smaller one, which reaches further.
    const float level = std::floor(std::log2(texelsPerPixel * margin) + levelBias + 0.5f);
    const float used = std::clamp(level, 0.0f, static_cast<float>(smallerSizes));
    // The four nearest pixels of a size lie within one of its pixels, each of which spans 2^level of the texture's.
    return std::exp2(used + 1) + 1;
}

OpaquePixels::OpaquePixels(const Bitmap& bitmap)
    : width(bitmap.width), height(bitmap.height), wordsPerRow((bitmap.width + wordBits - 1) / wordBits) {
    words.assign(static_cast<std::size_t>(wordsPerRow) * static_cast<std::size_t>(height), 0);
    for (int y = 0; y < height; ++y) {
        std::uint64_t* row = words.data() + static_cast<std::ptrdiff_t>(y) * wordsPerRow;
        for (int x = 0; x < width; ++x) {
            if (bitmap.at(x, y)[3] == 255) row[x / wordBits] |= std::uint64_t{1} << (x % wordBits);
        }
    }
}

bool OpaquePixels::isRowOpaque(int row, int firstColumn, int lastColumn) const {
    const std::uint64_t* rowWords = words.data() + static_cast<std::ptrdiff_t>(row) * wordsPerRow;
    for (int word = firstColumn / wordBits; word <= lastColumn / wordBits; ++word) {
        const int from = std::max(firstColumn - word * wordBits, 0);
        const int to = std::min(lastColumn - word * wordBits, wordBits - 1);
        const std::uint64_t wanted = (~std::uint64_t{0} >> (wordBits - 1 - to)) & (~std::uint64_t{0} << from);
        if ((rowWords[word] & wanted) != wanted) return false;
    }
    return true;
}

bool OpaquePixels::cover(const Rect& pixels) const {
    if (words.empty() || !(pixels.max.x >= pixels.min.x && pixels.max.y >= pixels.min.y)) return false;

    const auto pixelOf = [](float place, int count) {
        return std::clamp(static_cast<int>(std::floor(place)), 0, count - 1);
    };
    const int firstColumn = pixelOf(pixels.min.x, width);
    const int lastColumn = pixelOf(pixels.max.x, width);
    for (int row = pixelOf(pixels.min.y, height); row <= pixelOf(pixels.max.y, height); ++row) {
        if (!isRowOpaque(row, firstColumn, lastColumn)) return false;
    }
    return true;
}

std::shared_ptr<Texture> Texture::make(Kind kind, Vec2 size, std::string key) {
    static std::uint64_t made = 0;
    auto texture = std::make_shared<Texture>();
    texture->kind = kind;
    texture->ownKey = key.empty() ? fmt::format("#{}", ++made) : std::move(key);
    texture->ownSize = size;
    holders().add(texture->ownKey);
    return texture;
}

Texture::~Texture() {
    if (!ownKey.empty()) holders().remove(ownKey);
}

bool Texture::isHeld(const std::string& key) {
    return holders().has(key);
}

void Texture::shareOpaquePixels(const std::string& key, OpaquePixels pixels) {
    holders().share(key, std::move(pixels));
}

std::shared_ptr<Texture> Texture::ofFile(const std::string& path) {
    return make(Kind::File, Bitmap::sizeOf(path), path);
}

std::shared_ptr<Texture> Texture::ofBitmap(Bitmap bitmap) {
    auto texture = make(Kind::Bitmap, {bitmap.width, bitmap.height});
    texture->ownBitmap = std::move(bitmap);
    return texture;
}

std::shared_ptr<Texture> Texture::forGlyphs(int side) {
    auto texture = make(Kind::Glyphs, {side, side});
    texture->alphas.assign(static_cast<std::size_t>(side) * static_cast<std::size_t>(side), 0);
    return texture;
}

std::shared_ptr<Texture> Texture::forDrawing(Vec2 size) {
    auto texture = make(Kind::Drawing, size);
    texture->ownDrawing = std::make_unique<DrawList>();
    texture->ownDrawing->reset(size, Color{}.withAlpha(0));
    return texture;
}

std::span<std::uint8_t> Texture::editAlphas() {
    ++changes;
    opaque = {};
    return alphas;
}

DrawList& Texture::editDrawing() {
    ++changes;
    return *ownDrawing;
}

bool Texture::isOpaqueWithin(const Rect& uv, float reach) const {
    const Rect pixels{uv.min * ownSize - reach, uv.max * ownSize + reach};
    if (opaque.isEmpty() && isFile()) return holders().sharedCover(ownKey, pixels);
    return opaque.cover(pixels);
}

float Texture::alphaAt(Vec2 pixel) {
    if (kind == Kind::Drawing) return 1;

    if (alphas.empty()) {
        const Bitmap source = isFile() ? Bitmap::read(ownKey) : ownBitmap;
        for (const Rgba& color : source.pixels)
            alphas.push_back(color[3]);
    }
    const glm::ivec2 place = glm::clamp(pixel, Vec2{0}, ownSize - 1.0f);
    return static_cast<float>(alphas.at(static_cast<std::size_t>(place.y * static_cast<int>(ownSize.x) + place.x))) /
           255;
}

} // namespace engine
