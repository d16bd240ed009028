#include "engine/graphics/render/Texture.h"

#include "support/TemporaryFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <malloc.h>

#include <fmt/format.h>

namespace engine {
namespace {

/// A field of the program's status in bytes: `VmRSS` what it holds resident now, `VmHWM` the most since
/// `countResidentPeakFromNow`.
std::size_t residentBytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field) && line[field.size()] == ':') {
            constexpr std::size_t bytesPerKibibyte = 1024;
            return std::stoull(line.substr(field.size() + 1)) * bytesPerKibibyte;
        }
    }
    throw std::runtime_error(fmt::format("no {} in the program's status", field));
}

/// Malloc hands its free pages back first, so that what follows cannot hide in pages that are already resident.
void countResidentPeakFromNow() {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

// A tap tested against a picture's opacity reads its file's alpha without ever holding the page whole in full colour,
// as the quarter's buildings take taps from a page of 2035x2046.
TEST(TextureTest, APagesAlphaIsReadWithoutHoldingItsColourWhole) {
    constexpr int side = 2048;
    const support::TemporaryFolder folder;
    const std::string path = folder.path() / "buildings.png";
    {
        // Clear on the left, opaque on the right.
        Bitmap picture(side, side, {200, 40, 40, 255});
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side / 2; ++x)
                picture.at(x, y)[3] = 0;
        }
        picture.writePng(path);
    }
    const std::shared_ptr<Texture> texture = Texture::ofFile(path);
    const std::size_t colourBytes = std::size_t{side} * side * sizeof(Rgba);

    countResidentPeakFromNow();
    const std::size_t before = residentBytes("VmRSS");
    const float clear = texture->alphaAt({10, 900});
    const std::size_t most = residentBytes("VmHWM") - std::min(before, residentBytes("VmHWM"));

    EXPECT_EQ(clear, 0);
    EXPECT_EQ(texture->alphaAt({side - 10, 900}), 1);
    EXPECT_LT(most, colourBytes) << "held at most " << most << " bytes while reading, where the page's colour takes "
                                 << colourBytes;
}

} // namespace
} // namespace engine
