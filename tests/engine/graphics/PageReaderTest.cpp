#include "engine/graphics/render/PageReader.h"

#include "engine/graphics/Image.h"
#include "engine/graphics/SpriteLibrary.h"
#include "support/WorldTest.h"

#include <thread>

namespace engine {
namespace {

using PageReaderTest = support::WorldTest;

/// Takes what the reader finishes until it holds nothing; false if that takes more than a few seconds.
bool untilEmpty(PageReader& reader, const std::function<void(FinishedPage)>& take = {}) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!reader.isEmpty() && std::chrono::steady_clock::now() < end) {
        std::optional<FinishedPage> finished = reader.takeFinished();
        if (finished && take) take(std::move(*finished));
        if (!finished) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return reader.isEmpty();
}

TEST_F(PageReaderTest, ReadsThePagesOfTheNextFrameAheadAsTheyWouldBeReadWhenDrawn) {
    loadXml(R"(
        <Canvas name="Canvas">
          <Image name="Backdrop" sprite="kit/backdrop" size="540 1080"/>
        </Canvas>)");
    const std::string shown = getComponent<Image>("Backdrop").sprite().texture()->key();
    const std::string hidden = sprites().find("kit/arrow").texture()->key();
    ASSERT_NE(shown, hidden);

    PageReader reader = PageReader::forNextFrame({540, 1080});
    std::vector<FinishedPage> read;
    ASSERT_TRUE(untilEmpty(reader, [&read](FinishedPage finished) { read.push_back(std::move(finished)); }));
    ASSERT_EQ(read.size(), 1U) << "what the frame does not draw is not read";
    EXPECT_EQ(read[0].path, shown);
    const Page onDemand = Page::read(shown, true);
    EXPECT_EQ(read[0].page.full.pixels, onDemand.full.pixels);
    ASSERT_EQ(read[0].page.smaller.size(), Page::smallerSizes);
    EXPECT_EQ(read[0].page.smaller.back().pixels, onDemand.smaller.back().pixels);
    EXPECT_FALSE(reader.take(shown)) << "a page is handed over once";
}

TEST_F(PageReaderTest, EachPageIsHandedOverOnceWhetherTakenOrFinishedAndTheRestIsLeftToTheCaller) {
    std::vector<std::string> files;
    for (const std::string_view address : {"kit/backdrop", "kit/arrow", "icons/cash", "people/story/StoutLenny/Angry"})
        files.push_back(sprites().find(address).texture()->key());

    PageReader reader;
    for (const std::string& file : files) {
        reader.start(file);
        reader.start(file);
    }
    std::vector<std::string> handed;
    std::vector<std::string> leftToTheCaller;
    for (const std::string& file : {files[0], files[1]})
        (reader.take(file) ? handed : leftToTheCaller).push_back(file);
    ASSERT_TRUE(untilEmpty(reader, [&](FinishedPage finished) {
        EXPECT_FALSE(finished.page.full.pixels.empty());
        handed.push_back(finished.path);
    }));

    handed.insert(handed.end(), leftToTheCaller.begin(), leftToTheCaller.end());
    std::ranges::sort(handed);
    std::ranges::sort(files);
    EXPECT_EQ(handed, files);
}

TEST_F(PageReaderTest, DroppedWhileReadingItStopsItsThreads) {
    std::optional<PageReader> reader(std::in_place);
    for (const std::string_view address : {"kit/backdrop", "kit/arrow", "icons/cash", "people/story/StoutLenny/Angry"})
        reader->start(sprites().find(address).texture()->key());
    reader.reset();
}

TEST_F(PageReaderTest, APageThatCannotBeReadIsNotHandedOver) {
    PageReader reader;
    reader.start("/nonexistent/page.png");
    EXPECT_TRUE(untilEmpty(reader));
    EXPECT_FALSE(reader.take("/nonexistent/page.png")) << "whoever draws it reads it, and meets the fault";
}

} // namespace
} // namespace engine
