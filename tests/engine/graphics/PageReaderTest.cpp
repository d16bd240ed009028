#include "engine/graphics/render/PageReader.h"

#include "engine/graphics/Image.h"
#include "engine/graphics/SpriteLibrary.h"
#include "support/TemporaryFolder.h"
#include "support/WorldTest.h"

#include <deque>
#include <thread>

#include <fmt/format.h>
#include <rapidcheck/gtest.h>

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

TEST_F(PageReaderTest, APageHandedOverOutlivesItsReader) {
    std::optional<PageReader> reader(std::in_place);
    const std::string file = sprites().find("kit/arrow").texture()->key();
    reader->start(file);
    std::optional<FinishedPage> finished;
    ASSERT_TRUE(untilEmpty(*reader, [&finished](FinishedPage page) { finished = std::move(page); }));
    ASSERT_TRUE(finished);
    EXPECT_EQ(reader->bytesInHand(), Page::bytesOf(Bitmap::sizeOf(file))) << "it is not yet let go";
    reader.reset();
    finished.reset();
}

/// What a caller does next: ask for a page, take a given one, take whatever is finished, let go of the page that it
/// took first, or leave the threads a moment.
struct ReaderStep {
    enum class Kind { Start, Take, TakeFinished, LetGo, Pause };
    Kind kind = Kind::Start;
    std::size_t page = 0;
};

void showValue(const ReaderStep& step, std::ostream& out) {
    constexpr std::array names{"start", "take", "take the finished", "let go", "pause"};
    out << names.at(static_cast<std::size_t>(step.kind)) << " " << step.page;
}

// The reader's promise: what it has decoded and is not yet let go, being read, read and not yet taken, or taken and
// still held by its caller as an upload would hold it, stays within its room, or a single page where that is larger;
// and every page asked for is handed over once, or left to its caller, however the room holds up the rest. The pages
// are of sizes from 1 to 96 pixels a side, against rooms of 1 KiB to 80 KiB.
RC_GTEST_PROP(PageReaderTest_RapidCheck, HoldsWhatItsRoomTakesAndHandsEveryPageOver, ()) {
    const auto sides = *rc::gen::container<std::vector<std::pair<int, int>>>(
        rc::gen::pair(rc::gen::inRange(1, 97), rc::gen::inRange(1, 97)));
    RC_PRE(!sides.empty());
    const auto room = static_cast<std::size_t>(*rc::gen::inRange(1, 81)) << 10;
    const auto steps = *rc::gen::container<std::vector<ReaderStep>>(rc::gen::build<ReaderStep>(
        rc::gen::set(&ReaderStep::kind,
                     rc::gen::element(ReaderStep::Kind::Start, ReaderStep::Kind::Take, ReaderStep::Kind::TakeFinished,
                                      ReaderStep::Kind::LetGo, ReaderStep::Kind::Pause)),
        rc::gen::set(&ReaderStep::page, rc::gen::inRange<std::size_t>(0, sides.size()))));

    const support::TemporaryFolder folder;
    std::vector<std::string> files;
    std::vector<std::size_t> bytes;
    for (const auto& [width, height] : sides) {
        files.push_back(folder.path() / fmt::format("page{}.png", files.size()));
        Bitmap(width, height, {255, 0, 0, 255}).writePng(files.back());
        bytes.push_back(Page::bytesOf({width, height}));
    }
    PageReader reader(room);
    std::size_t largestAsked = 0;
    // By page, how often it was handed over, or left to the caller by a take that came before any thread began it.
    std::vector<int> handed(files.size(), 0);
    std::vector<bool> asked(files.size(), false);
    // The pages taken and not yet let go, first taken first, as the store holds a page while it uploads it.
    std::deque<std::pair<std::size_t, Page>> held;
    const auto hold = [&](std::size_t page, Page taken) {
        ++handed[page];
        held.emplace_back(page, std::move(taken));
    };
    const auto indexOf = [&files](const std::string& file) {
        return static_cast<std::size_t>(std::ranges::find(files, file) - files.begin());
    };
    const auto checkRoom = [&] {
        std::size_t heldBytes = 0;
        for (const auto& [page, taken] : held)
            heldBytes += bytes[page];
        RC_ASSERT(heldBytes <= room || held.size() == 1);
        RC_ASSERT(reader.bytesInHand() >= heldBytes);
        RC_ASSERT(reader.bytesInHand() <= std::max(room, largestAsked));
    };
    for (const ReaderStep& step : steps) {
        const std::string& file = files[step.page];
        switch (step.kind) {
        case ReaderStep::Kind::Start:
            if (!asked[step.page]) {
                asked[step.page] = true;
                largestAsked = std::max(largestAsked, bytes[step.page]);
                reader.start(file);
            }
            break;
        case ReaderStep::Kind::Take:
            if (asked[step.page] && handed[step.page] == 0) {
                if (std::optional<Page> taken = reader.take(file)) {
                    hold(step.page, std::move(*taken));
                } else {
                    ++handed[step.page];
                }
            }
            break;
        case ReaderStep::Kind::TakeFinished:
            if (std::optional<FinishedPage> finished = reader.takeFinished())
                hold(indexOf(finished->path), std::move(finished->page));
            break;
        case ReaderStep::Kind::LetGo:
            if (!held.empty()) held.pop_front();
            break;
        case ReaderStep::Kind::Pause: std::this_thread::sleep_for(std::chrono::milliseconds(2)); break;
        }
        checkRoom();
    }
    held.clear();
    RC_ASSERT(untilEmpty(reader, [&](FinishedPage finished) {
        checkRoom();
        ++handed[indexOf(finished.path)];
    }));
    for (std::size_t page = 0; page < files.size(); ++page)
        RC_ASSERT(handed[page] == (asked[page] ? 1 : 0));
    RC_ASSERT(reader.bytesInHand() == 0U);
}

} // namespace
} // namespace engine
