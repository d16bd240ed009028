#include "engine/graphics/render/Texture.h"

#include "support/Resident.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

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

    support::countResidentPeakFromNow();
    const std::size_t before = support::residentBytes("VmRSS");
    const float clear = texture->alphaAt({10, 900});
    const std::size_t most = support::residentBytes("VmHWM") - std::min(before, support::residentBytes("VmHWM"));

    EXPECT_EQ(clear, 0);
    EXPECT_EQ(texture->alphaAt({side - 10, 900}), 1);
    EXPECT_LT(most, colourBytes) << "held at most " << most << " bytes while reading, where the page's colour takes "
                                 << colourBytes;
}

} // namespace
} // namespace engine
