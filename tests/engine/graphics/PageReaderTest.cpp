#include "engine/graphics/render/PageReader.h"

#include "engine/graphics/Image.h"
#include "engine/graphics/SpriteLibrary.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

using PageReaderTest = support::WorldTest;

TEST_F(PageReaderTest, ReadsThePagesOfTheNextFrameAheadAsTheyWouldBeReadWhenDrawn) {
    loadXml(R"(
        <Canvas name="Canvas">
          <Image name="Backdrop" sprite="kit/backdrop" size="540 1080"/>
        </Canvas>)");
    const std::string shown = getComponent<Image>("Backdrop").sprite().texture()->key();
    const std::string hidden = sprites().find("kit/arrow").texture()->key();
    ASSERT_NE(shown, hidden);

    PageReader reader = PageReader::forNextFrame({540, 1080});
    const std::optional<Page> ahead = reader.take(shown);
    ASSERT_TRUE(ahead);
    const Page onDemand = Page::read(shown, true);
    EXPECT_EQ(ahead->full.pixels, onDemand.full.pixels);
    ASSERT_EQ(ahead->smaller.size(), Page::smallerSizes);
    EXPECT_EQ(ahead->smaller.back().pixels, onDemand.smaller.back().pixels);

    EXPECT_FALSE(reader.take(shown)) << "a page is handed over once";
    EXPECT_FALSE(reader.take(hidden)) << "what the frame does not draw is not read";
    EXPECT_TRUE(reader.isEmpty());
}

TEST_F(PageReaderTest, APageThatCannotBeReadFailsWhenTaken) {
    PageReader reader;
    reader.start("/nonexistent/page.png");
    EXPECT_THROW(reader.take("/nonexistent/page.png"), std::runtime_error);
}

} // namespace
} // namespace engine
