#include "engine/graphics/render/PageReader.h"

#include "PageSupport.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/SpriteLibrary.h"
#include "support/TemporaryFolder.h"
#include "support/WorldTest.h"

#include <deque>
#include <gmock/gmock.h>
#include <map>
#include <set>
#include <thread>

#include <fmt/format.h>
#include <rapidcheck/gtest.h>

namespace engine {
namespace {

using PageReaderTest = support::WorldTest;

/// The page as the renderer made it before pages came in bands: the picture decoded at once, then its smaller sizes
/// and its opaque pixels.
WholePage readWhole(const std::string& path) {
    const Bitmap picture = Bitmap::read(path);
    return {everySizeOf(picture), OpaquePixels(picture)};
}

/// What a band holds with its smaller sizes.
std::size_t bytesOf(const Band& band) {
    std::size_t bytes = band.full.pixels.size() * sizeof(Rgba);
    for (const Bitmap& size : band.smaller)
        bytes += size.pixels.size() * sizeof(Rgba);
    return bytes;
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
    BandedPage banded;
    std::optional<WholePage> read;
    std::set<std::string> files;
    ASSERT_TRUE(untilEmpty(reader, [&](FinishedBand finished) {
        files.insert(finished.path);
        ASSERT_TRUE(finished.band);
        EXPECT_TRUE(banded.add(*finished.band));
        if (finished.band->isLast()) read = banded.take(std::move(finished.opaque));
    }));
    EXPECT_EQ(files, std::set{shown}) << "what the frame does not draw is not read";
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, readWhole(shown));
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
    std::map<std::string, BandedPage> banded;
    std::vector<std::string> handed;
    std::vector<std::string> leftToTheCaller;
    for (const std::string& file : {files[0], files[1]}) {
        std::optional<TakenPage> taken = reader.take(file);
        if (!taken) {
            leftToTheCaller.push_back(file);
            continue;
        }
        for (const Band& band : taken->bands)
            EXPECT_TRUE(banded[file].add(band));
        while (!taken->rest.isDone())
            EXPECT_TRUE(banded[file].add(taken->rest.next()));
        handed.push_back(file);
    }
    ASSERT_TRUE(untilEmpty(reader, [&](FinishedBand finished) {
        ASSERT_TRUE(finished.band);
        EXPECT_TRUE(banded[finished.path].add(*finished.band));
        if (finished.band->isLast()) handed.push_back(finished.path);
    }));

    for (const std::string& file : handed) {
        EXPECT_TRUE(banded[file].isWhole()) << file;
        EXPECT_EQ(banded[file].take({}).sizes, readWhole(file).sizes) << file;
    }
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

TEST_F(PageReaderTest, APageThatCannotBeReadIsToldAndThenLeftToWhoeverDrawsIt) {
    const support::TemporaryFolder folder;
    const std::string cut = folder.path() / "cut.png";
    pictureOf({64, 64}, 1, 4).writePng(cut);
    std::filesystem::resize_file(cut, std::filesystem::file_size(cut) / 2);

    for (const std::string& file : {std::string("/nonexistent/page.png"), cut}) {
        PageReader reader;
        reader.start(file);
        std::vector<FinishedBand> told;
        EXPECT_TRUE(untilEmpty(reader, [&told](FinishedBand finished) { told.push_back(std::move(finished)); }));
        ASSERT_FALSE(told.empty()) << file;
        EXPECT_FALSE(told.back().band) << file;
        EXPECT_FALSE(reader.take(file)) << "whoever draws it reads it, and meets the fault";
        EXPECT_THAT([&] { Bitmap::read(file); },
                    testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("cannot read " + file + ": ")));
        EXPECT_EQ(reader.bytesInHand(), 0U);
    }
}

TEST_F(PageReaderTest, ABandHandedOverOutlivesItsReader) {
    const std::string file = sprites().find("kit/arrow").texture()->key();
    std::optional<PageReader> reader(std::in_place, Page::bytesOf(Bitmap::sizeOf(file)));
    reader->start(file);
    std::deque<Band> bands;
    ASSERT_TRUE(untilEmpty(*reader, [&bands](FinishedBand finished) { bands.push_back(std::move(*finished.band)); }));
    ASSERT_FALSE(bands.empty());
    std::size_t bytes = 0;
    for (const Band& band : bands)
        bytes += bytesOf(band);
    EXPECT_EQ(reader->bytesInHand(), bytes) << "they are not yet let go";
    reader.reset();
    bands.clear();
}

// A page's bands put together are the page as it was read whole before: its full size, its smaller sizes, which leave
// out an odd last row or column and are never under a pixel, and its opaque pixels, whatever the band's rows.
RC_GTEST_PROP(PageReaderTest_RapidCheck, APagesBandsTogetherAreThePageReadWhole, ()) {
    const auto size = *rc::gen::construct<glm::ivec2>(rc::gen::inRange(1, 301), rc::gen::inRange(1, 301));
    const int bandRows = 4 * *rc::gen::inRange(1, 40);
    const auto seed = *rc::gen::arbitrary<unsigned>();
    const int opaqueShare = *rc::gen::inRange(0, 9);

    const support::TemporaryFolder folder;
    const std::string file = folder.path() / "page.png";
    pictureOf(size, seed, opaqueShare).writePng(file);
    PageBands bands(file, Page::smallerSizes, bandRows);
    RC_ASSERT(bands.size() == size);
    BandedPage banded;
    int count = 0;
    while (!bands.isDone()) {
        const std::size_t expected = bands.nextBandBytes();
        const Band band = bands.next();
        RC_ASSERT(band.full.height <= bandRows);
        RC_ASSERT(bytesOf(band) == expected);
        RC_ASSERT(band.isLast() == bands.isDone());
        RC_ASSERT(banded.add(band));
        ++count;
    }
    RC_ASSERT(count == (size.y + bandRows - 1) / bandRows);
    RC_ASSERT(banded.isWhole());
    RC_ASSERT(banded.take(bands.takeOpaque()) == readWhole(file));
}

/// What a caller does next: ask for a page, take the bands finished, upload the first band taken and not yet
/// uploaded, take a page over and decode the rest of it, drop the reader for a new one, or leave the threads a moment.
struct BandStep {
    enum class Kind { Start, TakeFinished, Upload, Take, Drop, Pause };
    Kind kind = Kind::Start;
    std::size_t page = 0;
};

void showValue(const BandStep& step, std::ostream& out) {
    constexpr std::array names{"start", "take the finished", "upload", "take", "drop the reader", "pause"};
    out << names.at(static_cast<std::size_t>(step.kind)) << " " << step.page;
}

// The reader's promise: what it has decoded and is not yet let go, being decoded, decoded and not yet taken, or taken
// and still held by its caller as an upload holds it, stays within its room, or a single band where that is larger;
// every page asked for comes whole, each of its rows once, through its bands, or through a take and the rest of its
// file, or is left to its caller; and a reader dropped in the middle of a page leaves the bands that it handed over
// good. The pages are of 1 to 80 pixels a side, in bands of 4 to 16 rows, against rooms of 1 KiB to 64 KiB.
RC_GTEST_PROP(PageReaderTest_RapidCheck, HoldsWhatItsRoomTakesAndHandsEveryRowOfEveryPageOverOnce, ()) {
    const auto sides = *rc::gen::nonEmpty(rc::gen::container<std::vector<std::pair<int, int>>>(
        rc::gen::pair(rc::gen::inRange(1, 81), rc::gen::inRange(1, 81))));
    const auto room = static_cast<std::size_t>(*rc::gen::inRange(1, 65)) << 10;
    const int bandRows = 4 * *rc::gen::inRange(1, 5);
    const auto steps = *rc::gen::container<std::vector<BandStep>>(rc::gen::build<BandStep>(
        rc::gen::set(&BandStep::kind, rc::gen::weightedElement<BandStep::Kind>({{4, BandStep::Kind::Start},
                                                                                {3, BandStep::Kind::TakeFinished},
                                                                                {4, BandStep::Kind::Upload},
                                                                                {2, BandStep::Kind::Take},
                                                                                {1, BandStep::Kind::Drop},
                                                                                {2, BandStep::Kind::Pause}})),
        rc::gen::set(&BandStep::page, rc::gen::inRange<std::size_t>(0, sides.size()))));

    const support::TemporaryFolder folder;
    std::vector<std::string> files;
    std::vector<WholePage> wholes;
    std::size_t largestBand = 0;
    for (const auto& [width, height] : sides) {
        files.push_back(folder.path() / fmt::format("page{}.png", files.size()));
        pictureOf({width, height}, static_cast<unsigned>(files.size()), 4).writePng(files.back());
        wholes.push_back(readWhole(files.back()));
        largestBand = std::max(largestBand, PageBands(files.back(), Page::smallerSizes, bandRows).nextBandBytes());
    }

    // By page, for the reader of the moment: whether it was asked for, what has come of it, what it holds opaque once
    // its reader has told, whether its last band has been handed over, and whether it came whole. A page left to its
    // caller counts as come.
    std::optional<PageReader> reader(std::in_place, room, bandRows);
    std::vector<bool> asked(files.size(), false);
    std::vector<BandedPage> banded(files.size());
    std::vector<OpaquePixels> opaque(files.size());
    std::vector<bool> handedWhole(files.size(), false);
    std::vector<bool> come(files.size(), false);
    // The bands taken and not yet uploaded, first taken first.
    std::deque<std::pair<std::size_t, Band>> held;
    const auto indexOf = [&files](const std::string& file) {
        return static_cast<std::size_t>(std::ranges::find(files, file) - files.begin());
    };
    const auto upload = [&](std::size_t page, const Band& band) {
        RC_ASSERT(!come[page]);
        RC_ASSERT(banded[page].add(band));
        if (!banded[page].isWhole()) return;
        RC_ASSERT(handedWhole[page]);
        RC_ASSERT(banded[page].take(std::move(opaque[page])) == wholes[page]);
        come[page] = true;
    };
    const auto takeFinished = [&](FinishedBand finished) {
        RC_ASSERT(finished.band.has_value());
        const std::size_t page = indexOf(finished.path);
        if (finished.band->isLast()) {
            handedWhole[page] = true;
            opaque[page] = std::move(finished.opaque);
        }
        held.emplace_back(page, std::move(*finished.band));
    };
    const auto uploadHeld = [&] {
        upload(held.front().first, held.front().second);
        held.pop_front();
    };
    const auto checkRoom = [&] {
        std::size_t heldBytes = 0;
        for (const auto& [page, band] : held)
            heldBytes += bytesOf(band);
        RC_ASSERT(reader->bytesInHand() >= heldBytes);
        RC_ASSERT(reader->bytesInHand() <= std::max(room, largestBand));
    };
    for (const BandStep& step : steps) {
        const std::string& file = files[step.page];
        switch (step.kind) {
        case BandStep::Kind::Start:
            if (!asked[step.page]) {
                asked[step.page] = true;
                reader->start(file);
            }
            break;
        case BandStep::Kind::TakeFinished:
            for (FinishedBand& finished : reader->takeFinished())
                takeFinished(std::move(finished));
            break;
        case BandStep::Kind::Upload:
            if (!held.empty()) uploadHeld();
            break;
        case BandStep::Kind::Take:
            if (asked[step.page] && !handedWhole[step.page]) {
                std::optional<TakenPage> taken = reader->take(file);
                handedWhole[step.page] = true;
                if (!taken) {
                    // Not begun, so nothing of it was handed over.
                    RC_ASSERT(banded[step.page].isEmpty());
                    RC_ASSERT(std::ranges::none_of(held, [&](const auto& band) { return band.first == step.page; }));
                    come[step.page] = true;
                    break;
                }
                std::vector<Band> rest;
                while (!taken->rest.isDone())
                    rest.push_back(taken->rest.next());
                opaque[step.page] = taken->rest.takeOpaque();
                // What was taken before and is still held is uploaded as well: the page is whole once all is in.
                for (const Band& band : taken->bands)
                    upload(step.page, band);
                for (const Band& band : rest)
                    upload(step.page, band);
            }
            break;
        case BandStep::Kind::Drop:
            reader.emplace(room, bandRows);
            held.clear();
            asked.assign(files.size(), false);
            banded.assign(files.size(), {});
            opaque.assign(files.size(), {});
            handedWhole.assign(files.size(), false);
            come.assign(files.size(), false);
            break;
        case BandStep::Kind::Pause: std::this_thread::sleep_for(std::chrono::milliseconds(1)); break;
        }
        checkRoom();
    }
    while (!held.empty())
        uploadHeld();
    RC_ASSERT(untilEmpty(*reader, [&](FinishedBand finished) {
        checkRoom();
        takeFinished(std::move(finished));
        uploadHeld();
    }));
    RC_ASSERT(come == asked);
    RC_ASSERT(reader->bytesInHand() == 0U);
}

} // namespace
} // namespace engine
