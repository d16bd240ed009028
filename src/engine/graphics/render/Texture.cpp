#include "engine/graphics/render/Texture.h"

#include "engine/graphics/render/PageReader.h"
#include "engine/graphics/render/Sdl.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <png.h>
#include <unordered_map>
#include <zlib.h>

namespace engine {
namespace {

constexpr int bytesPerPixel = sizeof(Rgba);

/// The textures of each key, and what a renderer found opaque in the files that it read ahead.
class Holders {
public:
    void add(const std::string& key, Texture& texture) {
        const std::scoped_lock lock(mutex);
        textures[key].push_back(&texture);
    }

    void remove(const std::string& key, const Texture& texture) {
        const std::scoped_lock lock(mutex);
        std::vector<Texture*>& ofKey = textures[key];
        std::erase(ofKey, &texture);
        if (ofKey.empty()) textures.erase(key);
    }

    bool has(const std::string& key) {
        const std::scoped_lock lock(mutex);
        const auto found = textures.find(key);
        return found != textures.end() && std::ranges::any_of(found->second, &Texture::isHeldForItsOwn);
    }

    template <class Change>
    void changeEach(const std::string& key, const Change& change) {
        const std::scoped_lock lock(mutex);
        const auto found = textures.find(key);
        if (found == textures.end()) return;
        for (Texture* texture : found->second)
            change(*texture);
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
    std::unordered_map<std::string, std::vector<Texture*>> textures;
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

/// What libpng says of a fault, kept for the exception that the game throws once libpng has jumped back.
struct PngFault {
    std::array<char, 200> text{};
};

[[noreturn]] void onPngFault(png_structp png, png_const_charp message) {
    auto* const fault = static_cast<PngFault*>(png_get_error_ptr(png));
    std::snprintf(fault->text.data(), fault->text.size(), "%s", message);
    png_longjmp(png, 1);
}

void onPngWarning(png_structp /*png*/, png_const_charp /*message*/) {}

// libpng leaves a fault by jumping back to where the call began. Each call stands in a function of its own that holds
// nothing to be destroyed, so that the jump skips no destructor; each is false where libpng jumped.

/// Reads the header, and sets libpng to give every row as eight bits of red, green, blue and alpha, as the game
/// holds its pictures, whatever the file holds.
bool readPngHeader(png_structp png, png_infop info, std::FILE* file) {
    if (setjmp(png_jmpbuf(png)) != 0) return false; // NOLINT(cert-err52-cpp)
    png_init_io(png, file);
    png_read_info(png, info);
    const int depth = png_get_bit_depth(png, info);
    const int colors = png_get_color_type(png, info);
    if (depth == 16) png_set_strip_16(png);
    if (colors == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colors == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS) != 0) png_set_tRNS_to_alpha(png);
    if (colors == PNG_COLOR_TYPE_GRAY || colors == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    return true;
}

bool readPngRows(png_structp png, png_bytepp rows, png_uint_32 count) {
    if (setjmp(png_jmpbuf(png)) != 0) return false; // NOLINT(cert-err52-cpp)
    png_read_rows(png, rows, nullptr, count);
    return true;
}

bool readPngImage(png_structp png, png_bytepp rows) {
    if (setjmp(png_jmpbuf(png)) != 0) return false; // NOLINT(cert-err52-cpp)
    png_read_image(png, rows);
    return true;
}

/// Each pixel's alpha, after those already there.
void appendAlphas(std::span<const Rgba> pixels, std::vector<std::uint8_t>& alphas) {
    for (const Rgba& color : pixels)
        alphas.push_back(color[3]);
}

/// Where each of those rows of pixels begins.
std::vector<png_bytep> rowStarts(std::span<Rgba> pixels, int width) {
    std::vector<png_bytep> starts;
    for (std::size_t first = 0; first < pixels.size(); first += static_cast<std::size_t>(width))
        starts.push_back(reinterpret_cast<png_bytep>(&pixels[first]));
    return starts;
}

} // namespace

struct PngRowReader::Decoder {
    Decoder() = default;
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;
    ~Decoder() {
        if (png) png_destroy_read_struct(&png, &info, nullptr);
        if (file) std::fclose(file);
    }

    [[noreturn]] void fail(std::string_view why) const {
        throw std::runtime_error(fmt::format("cannot read {}: {}", path, why));
    }
    [[noreturn]] void failAsLibpngSays() const { fail(fault.text.data()); }

    std::string path;
    std::FILE* file = nullptr;
    png_structp png = nullptr;
    png_infop info = nullptr;
    PngFault fault;
    glm::ivec2 size{0};
    int rowsRead = 0;
    /// An interlaced picture, until its last row is read.
    std::vector<Rgba> whole;
};

PngRowReader::PngRowReader(const std::string& path) : decoder(std::make_unique<Decoder>()) {
    Decoder& own = *decoder;
    own.path = path;
    own.file = std::fopen(path.c_str(), "rb");
    if (!own.file) own.fail("cannot open it");
    std::array<png_byte, 8> signature{};
    if (std::fread(signature.data(), 1, signature.size(), own.file) != signature.size() ||
        png_sig_cmp(signature.data(), 0, signature.size()) != 0) {
        own.fail("not a PNG file");
    }
    own.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &own.fault, onPngFault, onPngWarning);
    own.info = own.png ? png_create_info_struct(own.png) : nullptr;
    if (!own.info) own.fail("out of memory");
    png_set_sig_bytes(own.png, static_cast<int>(signature.size()));
    if (!readPngHeader(own.png, own.info, own.file)) own.failAsLibpngSays();

    own.size = {static_cast<int>(png_get_image_width(own.png, own.info)),
                static_cast<int>(png_get_image_height(own.png, own.info))};
    if (png_get_rowbytes(own.png, own.info) != static_cast<std::size_t>(own.size.x) * bytesPerPixel) {
        own.fail("an unknown kind of pixel");
    }
    if (png_get_interlace_type(own.png, own.info) == PNG_INTERLACE_NONE) return;
    own.whole.resize(static_cast<std::size_t>(own.size.x) * static_cast<std::size_t>(own.size.y));
    std::vector<png_bytep> starts = rowStarts(own.whole, own.size.x);
    if (!readPngImage(own.png, starts.data())) own.failAsLibpngSays();
}

PngRowReader::PngRowReader(PngRowReader&&) noexcept = default;
PngRowReader& PngRowReader::operator=(PngRowReader&&) noexcept = default;
PngRowReader::~PngRowReader() = default;

glm::ivec2 PngRowReader::size() const {
    return decoder->size;
}

int PngRowReader::rowsLeft() const {
    return decoder->size.y - decoder->rowsRead;
}

std::size_t PngRowReader::bytesHeld() const {
    return decoder->whole.capacity() * sizeof(Rgba);
}

void PngRowReader::read(std::span<Rgba> rows) {
    Decoder& own = *decoder;
    const int count = own.size.x > 0 ? std::min(static_cast<int>(rows.size()) / own.size.x, rowsLeft()) : 0;
    rows = rows.first(static_cast<std::size_t>(count) * static_cast<std::size_t>(own.size.x));
    if (own.whole.empty()) {
        std::vector<png_bytep> starts = rowStarts(rows, own.size.x);
        if (!readPngRows(own.png, starts.data(), static_cast<png_uint_32>(count))) own.failAsLibpngSays();
    } else {
        std::copy_n(own.whole.begin() + static_cast<std::ptrdiff_t>(own.rowsRead) * own.size.x, rows.size(),
                    rows.begin());
    }
    own.rowsRead += count;
    if (rowsLeft() == 0) own.whole = std::vector<Rgba>();
}

std::vector<std::uint8_t> PngRowReader::readAlphas(std::size_t bandBytes) {
    const auto width = static_cast<std::size_t>(size().x);
    const auto rowsToRead = static_cast<std::size_t>(rowsLeft());
    const std::size_t bandRows =
        std::clamp(bandBytes / (width * sizeof(Rgba)), std::size_t{1}, std::max(rowsToRead, std::size_t{1}));
    std::vector<Rgba> band(bandRows * width);
    std::vector<std::uint8_t> alphas;
    alphas.reserve(rowsToRead * width);
    while (rowsLeft() > 0) {
        const std::size_t rowsInBand = std::min(static_cast<std::size_t>(rowsLeft()), bandRows);
        read(band);
        appendAlphas(std::span(band).first(rowsInBand * width), alphas);
    }
    return alphas;
}

Bitmap::Bitmap(int width, int height, Rgba fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill) {}

/// The rows are decoded straight into the bitmap, which is all that is held of the picture.
Bitmap Bitmap::read(const std::string& path) {
    PngRowReader file(path);
    Bitmap bitmap(file.size().x, file.size().y, {});
    file.read(bitmap.pixels);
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

namespace {

/// A renderer may reckon the step from pixel to pixel a little more roughly than it is, either way: the software one
/// takes the full size of a picture drawn at up to 2.19 of its pixels to a pixel, where half its size is due from 2.14.
constexpr float roughness = 1.1f;

/// The smallest of its sizes, 0 the full one, that a renderer may take for a picture drawn so. It takes the nearest
/// size, at a tie the smaller one.
float smallestSizeTaken(float texelsPerPixel) {
    const float level = std::floor(std::log2(texelsPerPixel * roughness) + smoothing::levelBias + 0.5f);
    return std::clamp(level, 0.0f, static_cast<float>(smoothing::smallerSizes));
}

} // namespace

std::size_t smoothing::smallerSizesTaken(float texelsPerPixel) {
    return static_cast<std::size_t>(smallestSizeTaken(texelsPerPixel));
}

std::size_t smoothing::largestSizeTaken(float texelsPerPixel) {
    // The renderer takes the size nearest to the level that it reckons with its bias, the larger one at a tie.
    const float level = std::ceil(std::log2(texelsPerPixel / roughness) + levelBias - 0.5f);
    return static_cast<std::size_t>(std::clamp(level, 0.0f, static_cast<float>(smallerSizes)));
}

float smoothing::reach(float texelsPerPixel) {
    // The smaller the size, the further its smoothing reaches.
    const float used = smallestSizeTaken(texelsPerPixel);
    // At the full size, the four nearest pixels lie within a pixel and a half of the point, and are the page's own.
    if (used == 0) return 1.5f;
    // The four nearest pixels of a smaller size lie within one of its pixels, each of which spans 2^level of the
    // texture's.
    return std::exp2(used + 1) + 1;
}

OpaquePixels::OpaquePixels(glm::ivec2 size)
    : width(size.x), height(size.y), wordsPerRow((size.x + wordBits - 1) / wordBits) {
    words.assign(static_cast<std::size_t>(wordsPerRow) * static_cast<std::size_t>(height), 0);
}

OpaquePixels OpaquePixels::whole(glm::ivec2 size) {
    OpaquePixels pixels(size);
    std::ranges::fill(pixels.words, ~std::uint64_t{0});
    return pixels;
}

OpaquePixels::OpaquePixels(const Bitmap& bitmap) : OpaquePixels(glm::ivec2{bitmap.width, bitmap.height}) {
    addRows(0, bitmap);
}

void OpaquePixels::addRows(int top, const Bitmap& rows) {
    for (int y = 0; y < rows.height; ++y) {
        std::uint64_t* row = words.data() + static_cast<std::ptrdiff_t>(top + y) * wordsPerRow;
        for (int x = 0; x < width; ++x) {
            if (rows.at(x, y)[3] == 255) row[x / wordBits] |= std::uint64_t{1} << (x % wordBits);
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
    holders().add(texture->ownKey, *texture);
    return texture;
}

Texture::~Texture() {
    if (!ownKey.empty()) holders().remove(ownKey, *this);
}

bool Texture::isHeld(const std::string& key) {
    return holders().has(key);
}

std::shared_ptr<Texture> Texture::lend(std::shared_ptr<Texture> page) {
    struct Lending {
        explicit Lending(std::shared_ptr<Texture> lent) : page(std::move(lent)) { ++page->lentPlaces; }
        Lending(const Lending&) = delete;
        Lending& operator=(const Lending&) = delete;
        ~Lending() { --page->lentPlaces; }
        std::shared_ptr<Texture> page;
    };
    // However many sprites share the place, it holds the page once.
    const auto lending = std::make_shared<Lending>(std::move(page));
    return {lending, lending->page.get()};
}

bool Texture::isHeldForItsOwn() const {
    return weak_from_this().use_count() > lentPlaces;
}

void Texture::noteLetGoAtASwitch(const std::string& key) {
    holders().changeEach(key, [](Texture& texture) { texture.letGoAtASwitch = true; });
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

void Texture::forgetDrawing() {
    ownDrawing->reset(ownDrawing->pixelSize(), ownDrawing->background());
}

bool Texture::isOpaqueWithin(const Rect& uv, float reach) const {
    const Rect pixels{uv.min * ownSize - reach, uv.max * ownSize + reach};
    if (opaque.isEmpty() && isFile()) return holders().sharedCover(ownKey, pixels);
    return opaque.cover(pixels);
}

float Texture::alphaAt(Vec2 pixel) {
    if (kind == Kind::Drawing) return 1;

    if (alphas.empty() && isFile()) {
        alphas = PngRowReader(ownKey).readAlphas(PageBands::usualBandBytes);
    } else if (alphas.empty()) {
        alphas.reserve(ownBitmap.pixels.size());
        appendAlphas(ownBitmap.pixels, alphas);
    }
    const glm::ivec2 place = glm::clamp(pixel, Vec2{0}, ownSize - 1.0f);
    return static_cast<float>(alphas.at(static_cast<std::size_t>(place.y * static_cast<int>(ownSize.x) + place.x))) /
           255;
}

} // namespace engine
