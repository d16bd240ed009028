#include "engine/graphics/render/PageReader.h"

#include "engine/graphics/Stage.h"

#include <SDL_image.h>
#include <SDL_thread.h>

#include <algorithm>
#include <chrono>
#include <malloc.h>

namespace engine {
namespace {

Bitmap halved(const Bitmap& larger) {
    Bitmap smaller(std::max(1, larger.width / 2), std::max(1, larger.height / 2), {});
    for (int y = 0; y < smaller.height; ++y) {
        const int top = std::min(2 * y, larger.height - 1);
        const int bottom = std::min(2 * y + 1, larger.height - 1);
        for (int x = 0; x < smaller.width; ++x) {
            const int left = std::min(2 * x, larger.width - 1);
            const int right = std::min(2 * x + 1, larger.width - 1);
            for (std::size_t channel = 0; channel < 4; ++channel) {
                const int sum = larger.at(left, top)[channel] + larger.at(right, top)[channel] +
                                larger.at(left, bottom)[channel] + larger.at(right, bottom)[channel];
                smaller.at(x, y)[channel] = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return smaller;
}

/// A few, as the program goes on meanwhile and the graphics driver draws on threads of its own.
unsigned threadCount() {
    constexpr unsigned mostThreads = 3;
    return std::clamp(std::thread::hardware_concurrency(), 1U, mostThreads);
}

/// SDL keeps what a thread that it did not start leaves behind, the text of a failed read among it, until the thread
/// frees it itself.
struct SdlThreadData {
    SdlThreadData() = default;
    SdlThreadData(const SdlThreadData&) = delete;
    SdlThreadData& operator=(const SdlThreadData&) = delete;
    ~SdlThreadData() { SDL_TLSCleanup(); }
};

/// Longer than a switch lasts once its pages are read.
constexpr std::chrono::seconds secondsBeforeGivingBack{2};

/// The decoder's buffers and the pages' smaller sizes lie between the blocks that stay, and glibc keeps such space
/// for the process unless asked. A switch reads megabytes of them at once.
void giveBackFreedMemory() {
    malloc_trim(0);
}

} // namespace

Page Page::read(const std::string& path, bool withSmallerSizes) {
    Page page{.full = Bitmap::read(path)};
    if (withSmallerSizes) page.smaller = smallerSizesOf(page.full);
    page.opaque = OpaquePixels(page.full);
    return page;
}

std::size_t Page::bytesOf(Vec2 size) {
    glm::ivec2 level = size;
    std::size_t bytes = 0;
    for (std::size_t sizes = 0; sizes <= smallerSizes; ++sizes) {
        bytes += static_cast<std::size_t>(level.x) * static_cast<std::size_t>(level.y) * sizeof(Rgba);
        level = glm::max(level / 2, 1);
    }
    return bytes;
}

std::vector<Bitmap> Page::smallerSizesOf(const Bitmap& full) {
    std::vector<Bitmap> sizes;
    sizes.reserve(smallerSizes);
    for (const Bitmap* larger = &full; sizes.size() < smallerSizes; larger = &sizes.back())
        sizes.push_back(halved(*larger));
    return sizes;
}

PageRoom& PageRoom::operator=(PageRoom&& other) noexcept {
    release();
    giveBack = std::exchange(other.giveBack, nullptr);
    return *this;
}

void PageRoom::release() {
    if (const std::function<void()> given = std::exchange(giveBack, nullptr)) given();
}

PageReader::PageReader() : PageReader(usualBytesInHand) {}
PageReader::PageReader(std::size_t mostBytesInHand) : work(std::make_shared<Work>(mostBytesInHand)) {}
PageReader::PageReader(PageReader&&) noexcept = default;
PageReader& PageReader::operator=(PageReader&&) noexcept = default;
PageReader::~PageReader() = default;

PageReader PageReader::forNextFrame(Vec2 pixelSize) {
    DrawList list;
    stage().draw(list, pixelSize);

    PageReader reader;
    for (const auto& batch : list.batches()) {
        const Texture* texture = batch->material().texture;
        if (texture && texture->isFile()) reader.start(texture->key());
    }
    return reader;
}

void PageReader::start(const std::string& path) {
    const std::scoped_lock lock(work->mutex);
    if (work->knows(path)) return;

    // A file whose header cannot be read takes no room: its thread meets the fault at once.
    std::size_t bytes = 0;
    try {
        bytes = Page::bytesOf(Bitmap::sizeOf(path));
    } catch (const std::exception&) {
        bytes = 0;
    }
    // The decoder sets itself up on its first use, which must not happen on two threads at once.
    IMG_Init(IMG_INIT_PNG);
    work->queued.push_back({path, bytes});
    if (work->threads.size() < threadCount()) addThread();
    work->waiting.notify_one();
}

/// Without a thread, the pages wait until they are drawn, and are read then.
void PageReader::addThread() {
    try {
        work->threads.emplace_back([&shared = *work](const std::stop_token& stop) { shared.serve(stop); });
    } catch (const std::system_error&) {
        return;
    }
}

std::optional<Page> PageReader::take(const std::string& path) {
    std::unique_lock lock(work->mutex);
    if (const auto waiting = std::ranges::find(work->queued, path, &Job::path); waiting != work->queued.end()) {
        work->queued.erase(waiting);
        return std::nullopt;
    }
    work->finished.wait(lock,
                        [&] { return std::ranges::find(work->reading, path, &Job::path) == work->reading.end(); });

    const auto found = std::ranges::find(work->done, path, [](const Work::Done& page) { return page.job.path; });
    if (found == work->done.end()) return std::nullopt;
    Outcome outcome = work->handOver(found);
    lock.unlock();

    if (auto* const failure = std::get_if<std::exception_ptr>(&outcome)) std::rethrow_exception(*failure);
    return std::move(std::get<Page>(outcome));
}

std::optional<FinishedPage> PageReader::takeFinished() {
    const std::scoped_lock lock(work->mutex);
    while (!work->done.empty()) {
        std::string path = work->done.front().job.path;
        Outcome outcome = work->handOver(work->done.begin());
        if (Page* const page = std::get_if<Page>(&outcome)) return FinishedPage{std::move(path), std::move(*page)};
    }
    return std::nullopt;
}

bool PageReader::isEmpty() const {
    const std::scoped_lock lock(work->mutex);
    return work->queued.empty() && work->reading.empty() && work->done.empty();
}

std::size_t PageReader::bytesInHand() const {
    const std::scoped_lock lock(work->mutex);
    return work->inHand;
}

bool PageReader::Work::knows(const std::string& path) const {
    const auto isPath = [&path](const Job& job) { return job.path == path; };
    return std::ranges::any_of(queued, isPath) || std::ranges::any_of(reading, isPath) ||
           std::ranges::any_of(done, [&](const Done& page) { return isPath(page.job); });
}

/// A page larger than the room is read alone.
bool PageReader::Work::hasRoomForNext() const {
    return !queued.empty() && (inHand == 0 || inHand + queued.front().bytes <= mostBytesInHand);
}

PageReader::Outcome PageReader::Work::handOver(std::deque<Done>::iterator page) {
    Outcome outcome = std::move(page->outcome);
    const std::size_t bytes = page->job.bytes;
    done.erase(page);
    noteIfSpent();
    if (Page* const read = std::get_if<Page>(&outcome)) {
        read->room = PageRoom([reader = weak_from_this(), bytes] {
            if (const std::shared_ptr<Work> work = reader.lock()) {
                const std::scoped_lock lock(work->mutex);
                work->giveBack(bytes);
            }
        });
    } else {
        giveBack(bytes);
    }
    return outcome;
}

void PageReader::Work::giveBack(std::size_t bytes) {
    inHand -= bytes;
    // Its room may let a thread begin the next page.
    waiting.notify_all();
}

void PageReader::Work::noteIfSpent() {
    if (!queued.empty() || !reading.empty() || !done.empty()) return;
    isSpent = true;
    waiting.notify_one();
}

PageReader::Work::~Work() {
    for (std::jthread& thread : threads)
        thread.request_stop();
}

void PageReader::Work::serve(const std::stop_token& stop) {
    const SdlThreadData threadData;
    std::unique_lock lock(mutex);
    // Once asked to stop, the wait answers whether pages are left, and those are left unread.
    while (waiting.wait(lock, stop, [this] { return hasRoomForNext() || isSpent; }) && !stop.stop_requested()) {
        if (std::exchange(isSpent, false)) {
            // Not while the switch that read them still runs: the trim holds up the main thread's allocations.
            const bool isBusyAgain =
                waiting.wait_for(lock, stop, secondsBeforeGivingBack, [this] { return !queued.empty(); });
            if (isBusyAgain || stop.stop_requested()) continue;
            lock.unlock();
            giveBackFreedMemory();
            lock.lock();
            continue;
        }
        Job job = std::move(queued.front());
        queued.pop_front();
        inHand += job.bytes;
        reading.push_back(job);
        lock.unlock();

        Outcome outcome;
        try {
            outcome = Page::read(job.path, true);
        } catch (...) {
            outcome = std::current_exception();
        }

        lock.lock();
        std::erase_if(reading, [&job](const Job& other) { return other.path == job.path; });
        done.push_back({std::move(job), std::move(outcome)});
        finished.notify_all();
    }
}

} // namespace engine
