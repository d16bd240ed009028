#pragma once

#include "engine/graphics/render/Texture.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace engine {

/// What a band that a reader handed over still takes of the reader's room: given back as it goes, once the band has
/// been uploaded and its decoded rows let go, so that the next band is not decoded beside it meanwhile.
class PageRoom {
public:
    PageRoom() = default;
    explicit PageRoom(std::function<void()> giveBack) : giveBack(std::move(giveBack)) {}
    PageRoom(PageRoom&& other) noexcept : giveBack(std::exchange(other.giveBack, nullptr)) {}
    PageRoom& operator=(PageRoom&& other) noexcept;
    PageRoom(const PageRoom&) = delete;
    PageRoom& operator=(const PageRoom&) = delete;
    ~PageRoom() { release(); }

private:
    void release();

    std::function<void()> giveBack;
};

/// What a picture holds as the renderer hands it to the graphics card: its full size and its smaller sizes.
struct Page {
    static constexpr std::size_t smallerSizes = smoothing::smallerSizes;

    /// What a page of that size holds, with so many of its smaller sizes, the largest first.
    static std::size_t bytesOf(Vec2 size, std::size_t smallerSizesHeld = smallerSizes);
    /// The size of each of its sizes, the full size first: each half the one before, never under a pixel. The sizes
    /// round down as OpenGL's levels do.
    static std::vector<glm::ivec2> sizesOf(glm::ivec2 size);
    /// Each pixel the mean of the four that it covers, so that an odd last row or column is left out.
    static std::vector<Bitmap> smallerSizesOf(const Bitmap& full);
};

/// A run of a page's rows, with the rows of its smaller sizes that they give, as the renderer hands them to the
/// graphics card one after the other.
struct Band {
    glm::ivec2 pageSize{0};
    /// Its first row in the full size; in each smaller size, that halved as often.
    int top = 0;
    Bitmap full;
    /// The rows of each smaller size, or none where the renderer does not use them. The band that holds an odd last
    /// row of a size gives none of the next.
    std::vector<Bitmap> smaller;
    /// What it still takes of its reader's room; none for a band decoded where it is uploaded.
    PageRoom room;

    bool isLast() const { return top + full.height == pageSize.y; }
};

/// A picture file decoded a band at a time, each band with its smaller sizes, so that the page is never held whole;
/// what it holds opaque is gathered as the bands go.
class PageBands {
public:
    /// About a quarter of a megabyte of full rows.
    static constexpr std::size_t usualBandBytes = std::size_t{1} << 18;

    /// Opens the file, and reads its header. The rows of a band are a multiple of 2^`Page::smallerSizes`, so that each
    /// row of a smaller size comes from one band: by default about `usualBandBytes` of full rows. Throws when the file
    /// is no picture.
    PageBands(const std::string& path, std::size_t smallerSizesHeld, std::optional<int> bandRows = std::nullopt);

    glm::ivec2 size() const { return file.size(); }
    /// How many smaller sizes its bands give, the largest first.
    std::size_t smallerSizesHeld() const { return sizes.size() - 1; }
    bool isDone() const { return file.rowsLeft() == 0; }
    /// What the next band holds, with its smaller sizes.
    std::size_t nextBandBytes() const;
    /// What the decoder holds beside the bands: the picture of an interlaced file, until its last band.
    std::size_t bytesHeld() const { return file.bytesHeld(); }
    /// Throws when the file is damaged.
    Band next();
    /// What the bands found opaque, the whole page's once the last is decoded.
    OpaquePixels takeOpaque() { return std::move(opaque); }

private:
    /// The rows of the page's sizes that the band from `top` gives, the full size first.
    std::vector<int> rowsOfBand(int top) const;

    PngRowReader file;
    std::vector<glm::ivec2> sizes;
    int rowsPerBand = 0;
    int top = 0;
    OpaquePixels opaque;
};

/// A band that a reader has finished, with the file that it came from; none where the file could not be read. The
/// last of a page brings what the page holds opaque.
struct FinishedBand {
    std::string path;
    std::optional<Band> band;
    OpaquePixels opaque;
};

/// A page that a thread had begun, taken over by its caller: the bands that it finished and the rest of the file, to
/// decode where it is taken.
struct TakenPage {
    std::deque<Band> bands;
    PageBands rest;
};

/// Decodes picture files in bands, with their smaller sizes and opaque pixels, on a few threads of its own while the
/// program does something else: starting the graphics driver, or fading to the next scene. It never calls the driver.
/// Dropping it stops the threads once each has finished the band in hand; what none had decoded is dropped.
///
/// The bands that it has begun and that are not yet let go, being decoded, decoded and not yet taken, or taken and not
/// yet uploaded, come to `mostBytesInHand` at most, or to a single band that is larger: a thread begins the next band
/// only once what is in hand leaves room for it, so that the pages read ahead wait in their files rather than in
/// memory, and a page goes to the graphics driver a band at a time, never held whole beside the driver's copy. An
/// interlaced file is held whole by its decoder until its last band, and counts as in hand meanwhile: its bands are
/// decoded beside it alone.
class PageReader {
public:
    /// Six bands of the widest page: a frame takes what is in hand, so this is also what a frame uploads at most.
    static constexpr std::size_t usualBytesInHand = std::size_t{2} << 20;
    /// While the graphics driver starts, the pages of the first frame are decoded whole: nothing can take their bands
    /// yet.
    static constexpr std::size_t bytesInHandAtTheStart = std::size_t{12} << 20;

    PageReader();
    /// The rows of a band as `PageBands` takes them.
    explicit PageReader(std::size_t mostBytesInHand, std::optional<int> bandRows = std::nullopt);
    PageReader(PageReader&&) noexcept;
    PageReader& operator=(PageReader&&) noexcept;
    ~PageReader();

    /// Starts on every file that the stage as it stands would draw in a picture of that size, with the room of the
    /// start.
    static PageReader forNextFrame(Vec2 pixelSize);

    /// A file that is waiting, or begun and not yet wholly taken, is not read again. Its bands give so many of its
    /// smaller sizes, the largest first.
    void start(const std::string& path, std::size_t smallerSizesHeld = Page::smallerSizes);
    /// What a thread has done of the page, and the rest of its file, once the band in hand is done. None if it was not
    /// started, or no thread has begun it yet: it is then no longer read, and left to the caller. Throws what reading
    /// it threw.
    std::optional<TakenPage> take(const std::string& path);
    /// The bands finished and not yet taken, each page's in order, the pages in the order begun. A file that could
    /// not be read is told here and dropped; the caller meets the fault when it reads the file itself.
    std::vector<FinishedBand> takeFinished();
    bool isEmpty() const;
    /// What the bands being decoded, those decoded and not yet taken, and those taken and not yet let go hold with
    /// their smaller sizes, and what their decoders hold beside them.
    std::size_t bytesInHand() const;
    /// The room from now on, where that is less; the bands in hand stay.
    void narrowRoomTo(std::size_t bytes);

private:
    void addThread();

    /// What the threads share with the reader, in one place that does not move when the reader does.
    struct Work : std::enable_shared_from_this<Work> {
        struct DoneBand {
            Band band;
            std::size_t bytes = 0;
        };

        /// A page begun: its decoder, which one thread at a time uses, and what it has decoded.
        struct Reading {
            std::string path;
            std::optional<PageBands> decoder;
            std::exception_ptr failure;
            std::deque<DoneBand> bands;
            /// What its decoder holds beside the bands, as counted in hand.
            std::size_t decoderBytes = 0;
            bool isBusy = false;
            /// Its caller waits to take it over: no thread begins another band of it.
            bool isWanted = false;

            bool hasBandsToDecode() const { return decoder && !decoder->isDone() && !failure; }
            /// A page that could not be read is done with whatever bands it had.
            bool isFinished() const { return !isBusy && (failure || (bands.empty() && !hasBandsToDecode())); }
        };

        Work(std::size_t mostBytesInHand, std::optional<int> bandRows)
            : mostBytesInHand(mostBytesInHand), bandRows(bandRows) {}
        /// Asks every thread to stop before the first is joined, so that none goes on to the next band meanwhile.
        ~Work();
        Work(const Work&) = delete;
        Work& operator=(const Work&) = delete;

        /// Whether it is waiting or begun; called with the mutex held, as are the rest.
        bool knows(const std::string& path) const;
        bool hasRoomForNextBandOf(const Reading& reading) const;
        /// The page begun first whose next band a thread may decode now.
        Reading* nextToDecode();
        /// A page is begun once those begun are done or in other threads' hands.
        bool canBegin() const;
        bool hasWork() { return nextToDecode() != nullptr || canBegin(); }
        void begin(std::unique_lock<std::mutex>& lock);
        void decodeBand(Reading& reading, std::unique_lock<std::mutex>& lock);
        /// A band leaves the reader's hands, and takes its room along.
        Band handOver(DoneBand done);
        /// A page leaves the reader's hands; what its decoder held is no longer counted.
        void forget(std::list<Reading>::iterator reading);
        void giveBack(std::size_t bytes);
        void serve(const std::stop_token& stop);

        std::size_t mostBytesInHand;
        const std::optional<int> bandRows;
        mutable std::mutex mutex;
        std::condition_variable_any waiting;
        std::condition_variable finished;
        struct Queued {
            std::string path;
            std::size_t smallerSizesHeld = Page::smallerSizes;
        };
        /// The files asked for and not yet begun.
        std::deque<Queued> queued;
        /// In the order begun; a thread keeps its place while it decodes a band.
        std::list<Reading> readings;
        std::size_t inHand = 0;
        /// Last, so that they stop and are joined before what they use goes.
        std::vector<std::jthread> threads;
    };

    /// Shared only with the rooms of the pages handed over, which find it gone if the reader went first.
    std::shared_ptr<Work> work;
};

} // namespace engine
