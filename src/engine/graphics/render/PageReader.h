#pragma once

#include "engine/graphics/render/Texture.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <variant>

namespace engine {

/// What a page that a reader handed over still takes of the reader's room: given back as it goes, once the page has
/// been uploaded and its decoded copy let go, so that the next page is not decoded beside it meanwhile.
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

/// A picture as the renderer hands it to the graphics card.
struct Page {
    static constexpr std::size_t smallerSizes = smoothing::smallerSizes;

    Bitmap full;
    /// Each half the size of the one before, or none where the renderer does not use them.
    std::vector<Bitmap> smaller;
    OpaquePixels opaque;
    /// None for a page read where it is drawn.
    PageRoom room;

    /// Throws when the file is no picture.
    static Page read(const std::string& path, bool withSmallerSizes);
    /// What a page of that size holds with its smaller sizes.
    static std::size_t bytesOf(Vec2 size);
    /// Each pixel the mean of the four that it covers. The sizes round down as OpenGL's levels do, so an odd last row
    /// or column is left out.
    static std::vector<Bitmap> smallerSizesOf(const Bitmap& full);
};

/// A page that a reader has finished, with the file that it came from.
struct FinishedPage {
    std::string path;
    Page page;
};

/// Decodes picture files, with their smaller sizes and opaque pixels, on a few threads of its own while the program
/// does something else: starting the graphics driver, or fading to the next scene. It never calls the driver.
/// Dropping it stops the threads once each has finished the page in hand; what none had begun is dropped.
///
/// The pages that it has begun and that are not yet let go, being read, read and not yet taken, or taken and not yet
/// uploaded, come to `mostBytesInHand` at most, or to a single page that is larger: a thread begins the next page only
/// once what is in hand leaves room for it, so that a scene's pages read ahead wait in their files rather than in
/// memory beside those that the last scene still holds, or beside the page that the graphics driver is copying.
class PageReader {
public:
    /// About half the largest page of the game with its smaller sizes: that one is read alone.
    static constexpr std::size_t usualBytesInHand = std::size_t{12} << 20;

    PageReader();
    explicit PageReader(std::size_t mostBytesInHand);
    PageReader(PageReader&&) noexcept;
    PageReader& operator=(PageReader&&) noexcept;
    ~PageReader();

    /// Starts on every file that the stage as it stands would draw in a picture of that size.
    static PageReader forNextFrame(Vec2 pixelSize);

    /// A file that is waiting, being read, or read and not yet taken is not read again.
    void start(const std::string& path);
    /// The page, once its thread is done with it. None if it was not started, or no thread has begun it yet: it is
    /// then no longer read, and left to the caller. Throws what reading it threw.
    std::optional<Page> take(const std::string& path);
    /// The page that was finished first and not yet taken, if any. A file that could not be read is dropped here;
    /// the caller meets the fault when it reads the file itself.
    std::optional<FinishedPage> takeFinished();
    bool isEmpty() const;
    /// What the pages being read, those read and not yet taken, and those taken and not yet let go hold with their
    /// smaller sizes.
    std::size_t bytesInHand() const;

private:
    using Outcome = std::variant<Page, std::exception_ptr>;

    void addThread();

    /// A file, and what its page holds once read.
    struct Job {
        std::string path;
        std::size_t bytes = 0;
    };

    /// What the threads share with the reader, in one place that does not move when the reader does.
    struct Work : std::enable_shared_from_this<Work> {
        struct Done {
            Job job;
            Outcome outcome;
        };

        explicit Work(std::size_t mostBytesInHand) : mostBytesInHand(mostBytesInHand) {}
        /// Asks every thread to stop before the first is joined, so that none goes on to the next page meanwhile.
        ~Work();
        Work(const Work&) = delete;
        Work& operator=(const Work&) = delete;

        /// Whether it is waiting, being read or done; called with the mutex held, as are the rest.
        bool knows(const std::string& path) const;
        bool hasRoomForNext() const;
        /// A page read leaves the reader's hands, with or without its pixels; a page with them takes its room along.
        Outcome handOver(std::deque<Done>::iterator page);
        void giveBack(std::size_t bytes);
        /// Once the last page read has been taken, a thread gives back what reading them left free.
        void noteIfSpent();
        void serve(const std::stop_token& stop);

        const std::size_t mostBytesInHand;
        mutable std::mutex mutex;
        std::condition_variable_any waiting;
        std::condition_variable finished;
        std::deque<Job> queued;
        std::vector<Job> reading;
        std::deque<Done> done;
        std::size_t inHand = 0;
        bool isSpent = false;
        /// Last, so that they stop and are joined before what they use goes.
        std::vector<std::jthread> threads;
    };

    /// Shared only with the rooms of the pages handed over, which find it gone if the reader went first.
    std::shared_ptr<Work> work;
};

} // namespace engine
