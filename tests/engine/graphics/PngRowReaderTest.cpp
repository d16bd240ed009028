#include "engine/graphics/render/PageReader.h"

#include "PageSupport.h"
#include "engine/graphics/render/Sdl.h"

#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <png.h>
#include <random>
#include <rapidcheck/gtest.h>

#include <SDL_image.h>
#include <fmt/format.h>

namespace engine {
namespace {

/// A kind of PNG file: how its pixels are stored, with how many bits a channel, and whether one colour or some
/// entries of its palette are transparent.
struct PngKind {
    int colors = PNG_COLOR_TYPE_RGBA;
    int depth = 8;
    bool withTransparency = false;
    bool interlaced = false;
};

std::string nameOf(const PngKind& kind) {
    return fmt::format("colour type {}, {} bits{}{}", kind.colors, kind.depth,
                       kind.withTransparency ? ", transparency" : "", kind.interlaced ? ", interlaced" : "");
}

int channelsOf(int colors) {
    switch (colors) {
    case PNG_COLOR_TYPE_GRAY:
    case PNG_COLOR_TYPE_PALETTE: return 1;
    case PNG_COLOR_TYPE_GRAY_ALPHA: return 2;
    case PNG_COLOR_TYPE_RGB: return 3;
    default: return 4;
    }
}

/// A picture of random samples in a file of that kind, written by libpng itself.
void writePng(const std::string& path, const PngKind& kind, glm::ivec2 size) {
    std::mt19937 random(static_cast<unsigned>(kind.colors * 100 + kind.depth));
    const int most = (1 << std::min(kind.depth, 8)) - 1;
    std::uniform_int_distribution<int> sample(0, most);
    const int bytesPerSample = kind.depth == 16 ? 2 : 1;
    const int rowBytes = size.x * channelsOf(kind.colors) * bytesPerSample;
    std::vector<std::vector<png_byte>> rows(static_cast<std::size_t>(size.y), std::vector<png_byte>(rowBytes));
    for (auto& row : rows) {
        for (png_byte& byte : row)
            byte = static_cast<png_byte>(sample(random));
    }

    std::FILE* file = std::fopen(path.c_str(), "wb");
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(size.x), static_cast<png_uint_32>(size.y), kind.depth, kind.colors,
                 kind.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_color> palette;
    std::vector<png_byte> alphas;
    if (kind.colors == PNG_COLOR_TYPE_PALETTE) {
        for (int entry = 0; entry <= most; ++entry) {
            palette.push_back({static_cast<png_byte>(sample(random)), static_cast<png_byte>(entry * 37),
                               static_cast<png_byte>(255 - entry)});
            alphas.push_back(static_cast<png_byte>(entry % 3 == 0 ? 0 : entry * 50));
        }
        png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
    }
    if (kind.withTransparency) {
        png_color_16 transparent{.index = 0, .red = 1, .green = 1, .blue = 1, .gray = 1};
        png_set_tRNS(png, info, alphas.data(), static_cast<int>(alphas.size()), &transparent);
    }
    png_write_info(png, info);
    // Samples of fewer than eight bits are given a byte each, and packed by libpng.
    if (kind.depth < 8) png_set_packing(png);
    std::vector<png_bytep> starts;
    for (auto& row : rows)
        starts.push_back(row.data());
    png_write_image(png, starts.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
}

/// The picture as SDL_image reads it, with its colour key or palette's alpha made the pixels' own.
Bitmap readWithSdlImage(const std::string& path) {
    const SdlPointer<SDL_Surface> decoded(IMG_Load(path.c_str()));
    if (!decoded) throw std::runtime_error(SDL_GetError());
    const SdlPointer<SDL_Surface> converted(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    Bitmap bitmap(converted->w, converted->h, {});
    for (int y = 0; y < bitmap.height; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(converted->pixels) + y * converted->pitch;
        std::memcpy(&bitmap.at(0, y), row, static_cast<std::size_t>(bitmap.width) * sizeof(Rgba));
    }
    return bitmap;
}

/// Where two pictures first differ, for a message.
std::string firstDifference(const Bitmap& read, const Bitmap& expected) {
    if (read.width != expected.width || read.height != expected.height) {
        return fmt::format("{}x{} where {}x{}", read.width, read.height, expected.width, expected.height);
    }
    for (std::size_t pixel = 0; pixel < read.pixels.size(); ++pixel) {
        if (read.pixels[pixel] != expected.pixels[pixel]) {
            const auto [r, g, b, a] = read.pixels[pixel];
            const auto [er, eg, eb, ea] = expected.pixels[pixel];
            return fmt::format("pixel {}: {} {} {} {} where {} {} {} {}", pixel, r, g, b, a, er, eg, eb, ea);
        }
    }
    return "the same";
}

/// What SDL reads of that kind, but for grey of eight bits with a transparent grey, which its conversion turns into
/// colours of another palette: that is taken as the same grey without it, the grey of the key made clear.
Bitmap expectedOf(const std::string& path, const PngKind& kind, glm::ivec2 size) {
    if (kind.colors != PNG_COLOR_TYPE_GRAY || !kind.withTransparency) return readWithSdlImage(path);
    const std::string opaque = path + ".opaque.png";
    writePng(opaque, {kind.colors, kind.depth, false, kind.interlaced}, size);
    Bitmap expected = readWithSdlImage(opaque);
    for (Rgba& pixel : expected.pixels) {
        if (pixel[0] == 1) pixel[3] = 0;
    }
    return expected;
}

// Every kind of PNG file reads as SDL_image reads it, row by row and whole alike: grey, palettes, 16 bits a channel,
// no alpha, a colour or palette entries made transparent, interlaced or not.
TEST(PngRowReaderTest, EveryKindOfPngReadsAsSdlImageReadsIt) {
    std::vector<PngKind> kinds;
    for (const bool interlaced : {false, true}) {
        for (const int depth : {1, 2, 4, 8, 16})
            kinds.push_back({PNG_COLOR_TYPE_GRAY, depth, false, interlaced});
        for (const int depth : {1, 2, 4, 8}) {
            kinds.push_back({PNG_COLOR_TYPE_PALETTE, depth, false, interlaced});
            kinds.push_back({PNG_COLOR_TYPE_PALETTE, depth, true, interlaced});
        }
        for (const int colors : {PNG_COLOR_TYPE_GRAY_ALPHA, PNG_COLOR_TYPE_RGB, PNG_COLOR_TYPE_RGBA}) {
            for (const int depth : {8, 16})
                kinds.push_back({colors, depth, false, interlaced});
        }
        kinds.push_back({PNG_COLOR_TYPE_GRAY, 8, true, interlaced});
        kinds.push_back({PNG_COLOR_TYPE_RGB, 8, true, interlaced});
    }

    const support::TemporaryFolder folder;
    const glm::ivec2 size{37, 23};
    for (const PngKind& kind : kinds) {
        const std::string path = folder.path() / "kind.png";
        writePng(path, kind, size);
        const Bitmap expected = expectedOf(path, kind, size);
        const Bitmap whole = Bitmap::read(path);
        EXPECT_EQ(whole, expected) << nameOf(kind) << ": " << firstDifference(whole, expected);

        PngRowReader rows(path);
        Bitmap inRows(size.x, size.y, {});
        // Five rows a read, the last read fewer.
        constexpr int rowsARead = 5;
        for (int row = 0; row < size.y; row += rowsARead) {
            const int count = std::min(rowsARead, size.y - row);
            rows.read(std::span(inRows.pixels)
                          .subspan(static_cast<std::size_t>(row * size.x), static_cast<std::size_t>(count * size.x)));
        }
        EXPECT_EQ(rows.rowsLeft(), 0) << nameOf(kind);
        EXPECT_EQ(rows.bytesHeld(), 0U) << nameOf(kind);
        EXPECT_EQ(inRows, expected) << nameOf(kind) << ": " << firstDifference(inRows, expected);
    }
}

// An interlaced file is decoded whole as it is begun, which may take more than the reader's room: its bands still come,
// each decoded beside that picture alone, rather than wait for a room that it fills itself.
TEST(PngRowReaderTest, AnInterlacedPictureLargerThanTheReadersRoomIsStillReadAhead) {
    const support::TemporaryFolder folder;
    const std::string path = folder.path() / "interlaced.png";
    const glm::ivec2 size{64, 64};
    writePng(path, {PNG_COLOR_TYPE_RGBA, 8, false, true}, size);
    const Bitmap expected = Bitmap::read(path);

    constexpr int bandRows = 4;
    constexpr std::size_t room = 4 << 10;
    ASSERT_GT(expected.pixels.size() * sizeof(Rgba), room);
    PageReader reader(room, bandRows);
    reader.start(path);
    BandedPage banded;
    ASSERT_TRUE(untilEmpty(reader, [&banded](FinishedBand finished) {
        ASSERT_TRUE(finished.band);
        EXPECT_TRUE(banded.add(*finished.band));
    }));
    ASSERT_TRUE(banded.isWhole()) << "every row of it came";
    const Bitmap full = banded.take({}).sizes.front();
    EXPECT_EQ(full, expected) << firstDifference(full, expected);
    EXPECT_EQ(reader.bytesInHand(), 0U);
}

// The alpha of the rows left, read a band at a time, is the alpha of the same rows decoded whole, whatever the
// picture's size and however many rows a band holds: one at least, where a band would hold less than a row, and the
// rest of the picture, where it would hold more.
RC_GTEST_PROP(PngRowReaderTest_RapidCheck, AlphasReadInBandsAreThoseOfThePictureReadWhole, ()) {
    const auto size = *rc::gen::construct<glm::ivec2>(rc::gen::inRange(1, 301), rc::gen::inRange(1, 301));
    const auto rowBytes = static_cast<std::size_t>(size.x) * sizeof(Rgba);
    const auto bandBytes =
        static_cast<std::size_t>(*rc::gen::inRange(0, 320)) * rowBytes + *rc::gen::inRange<std::size_t>(0, rowBytes);
    const int rowsReadFirst = *rc::gen::inRange(0, size.y + 1);

    const support::TemporaryFolder folder;
    const std::string file = folder.path() / "page.png";
    pictureOf(size, *rc::gen::arbitrary<unsigned>(), *rc::gen::inRange(0, 9)).writePng(file);
    const Bitmap whole = Bitmap::read(file);
    std::vector<std::uint8_t> expected;
    for (const Rgba& pixel : std::span(whole.pixels).subspan(static_cast<std::size_t>(rowsReadFirst * size.x)))
        expected.push_back(pixel[3]);

    PngRowReader rows(file);
    std::vector<Rgba> first(static_cast<std::size_t>(rowsReadFirst * size.x));
    rows.read(first);
    RC_ASSERT(rows.readAlphas(bandBytes) == expected);
    RC_ASSERT(rows.rowsLeft() == 0);
}

TEST(PngRowReaderTest, AFileThatIsNoPictureThrowsNamingItAndWhy) {
    const support::TemporaryFolder folder;
    const std::string text = folder.path() / "text.png";
    std::ofstream(text) << "no picture at all";
    const std::string cut = folder.path() / "cut.png";
    Bitmap(40, 40, {1, 2, 3, 4}).writePng(cut);
    std::filesystem::resize_file(cut, 40);

    for (const std::string& path : {std::string(folder.path() / "missing.png"), text, cut}) {
        try {
            Bitmap::read(path);
            ADD_FAILURE() << path << " was read";
        } catch (const std::runtime_error& error) {
            EXPECT_TRUE(std::string_view(error.what()).starts_with("cannot read " + path + ": ")) << error.what();
        }
    }
}

} // namespace
} // namespace engine
