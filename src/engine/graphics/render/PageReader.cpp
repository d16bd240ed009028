/*
 * Reads picture files ahead on a few threads. `start` queues a path; the threads in `serve` open
 * the file and decode it band by band, and the caller collects the results with `takeFinished`, or
 * with `take` for a single page. One mutex guards the queue, the pages begun and the count of
 * bytes in hand, while files are opened and decoded outside it, with `isBusy` keeping a page to
 * one thread. Bytes are counted before a band is decoded and come off once it is let go, which
 * wakes the threads for more.
 */
#include "engine/graphics/render/PageReader.h"

#include "engine/graphics/Stage.h"

#include <algorithm>

namespace engine {
namespace {

/// The first `rows` rows of the next smaller size: each pixel the mean of the four that it covers, those beyond the
/// last row or column taken from it.
Bitmap halved(const Bitmap& larger, int rows) {
    // A width of 5 gives 2 pixels, made from columns 0 to 3. A width of 1 stays 1, and the limits
    // below then count its only column twice.
    Bitmap smaller(std::max(1, larger.width / 2), rows, {});
    for (int y = 0; y < smaller.height; ++y) {
        const int top = std::min(2 * y, larger.height - 1);
        const int bottom = std::min(2 * y + 1, larger.height - 1);
        for (int x = 0; x < smaller.width; ++x) {
            const int left = std::min(2 * x, larger.width - 1);
            const int right = std::min(2 * x + 1, larger.width - 1);
            for (std::size_t channel = 0; channel < 4; ++channel) {
                const int sum = larger.at(left, top)[channel] + larger.at(right, top)[channel] +
                                larger.at(left, bottom)[channel] + larger.at(right, bottom)[channel];
                // Adding 2 rounds to the nearest: a sum of 10 gives 3, not 2. The largest sum,
                // 1020, gives 255, so the result fits a byte.
                smaller.at(x, y)[channel] = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return smaller;
}

std::size_t bytesOfRows(glm::ivec2 size, int rows) {
    return static_cast<std::size_t>(size.x) * static_cast<std::size_t>(rows) * sizeof(Rgba);
}

/// A few, as the program goes on meanwhile and the graphics driver draws on threads of its own.
unsigned threadCount() {
    constexpr unsigned mostThreads = 3;
    // The standard library may answer 0 where it cannot tell the number of processors; one thread
    // is then used.
    return std::clamp(std::thread::hardware_concurrency(), 1U, mostThreads);
}

} // namespace

std::size_t Page::bytesOf(Vec2 size, std::size_t smallerSizesHeld) {
    std::vector<glm::ivec2> levels = sizesOf(size);
    // The first entry is the full size, hence the 1. The limit keeps this from lengthening the
    // list with empty sizes.
    levels.resize(1 + std::min(smallerSizesHeld, smallerSizes));
    std::size_t bytes = 0;
    for (const glm::ivec2 level : levels)
        bytes += bytesOfRows(level, level.y);
    return bytes;
}

std::vector<glm::ivec2> Page::sizesOf(glm::ivec2 size) {
    std::vector<glm::ivec2> sizes{size};
    while (sizes.size() <= smallerSizes)
        sizes.push_back(glm::max(sizes.back() / 2, 1));
    return sizes;
}

std::vector<Bitmap> Page::smallerSizesOf(const Bitmap& full) {
    std::vector<Bitmap> sizes;
    sizes.reserve(smallerSizes);
    for (const Bitmap* larger = &full; sizes.size() < smallerSizes; larger = &sizes.back())
        sizes.push_back(halved(*larger, std::max(1, larger->height / 2)));
    return sizes;
}

PageBands::PageBands(const std::string& path, std::size_t smallerSizesHeld, std::optional<int> bandRows)
    : file(path), sizes(Page::sizesOf(file.size())), opaque(file.size()) {
    sizes.resize(1 + std::min(smallerSizesHeld, Page::smallerSizes));
    constexpr int rowsOfLeastBand = 1 << Page::smallerSizes;
    // A page 1024 pixels wide takes 4096 bytes a row, so 64 rows fit the usual band. The least of
    // 1 avoids a division by zero for a page without width.
    const auto usualRows = static_cast<int>(usualBandBytes / std::max(bytesOfRows(size(), 1), std::size_t{1}));
    // Rounds down to a multiple of the least band, but a page so wide that not even that fits
    // still gets one least band.
    rowsPerBand = bandRows.value_or(std::max(usualRows / rowsOfLeastBand * rowsOfLeastBand, rowsOfLeastBand));
    // The shifts in `rowsOfBand` are exact only for such multiples, so a caller's own number is
    // checked as well.
    if (rowsPerBand <= 0 || rowsPerBand % rowsOfLeastBand != 0) {
        throw std::logic_error(fmt::format("{} rows a band for {}", rowsPerBand, path));
    }
}

/// A band of whole bands before it ends in each smaller size where the next begins. The last band ends with each
/// size, and gives no rows of a size whose odd last row it holds, as that row is left out of the next.
std::vector<int> PageBands::rowsOfBand(int top) const {
    const int bottom = std::min(top + rowsPerBand, size().y);
    std::vector<int> rows;
    for (std::size_t level = 0; level < sizes.size(); ++level) {
        // The last band takes its end from `sizes`, because a shift would lose a size held at one
        // row: for a page one row high, 1 >> 1 is 0. With bands of 8 rows and a page of 9, the
        // second band has one full row and 4 - (8 >> 1) = 0 rows of the next size.
        const int end = bottom == size().y ? sizes[level].y : bottom >> level;
        rows.push_back(std::max(end - (top >> level), 0));
    }
    return rows;
}

std::size_t PageBands::nextBandBytes() const {
    // The same rows that `next` will allocate, so the bytes counted beforehand match the band.
    const std::vector<int> rows = rowsOfBand(top);
    std::size_t bytes = 0;
    for (std::size_t level = 0; level < rows.size(); ++level)
        bytes += bytesOfRows(sizes[level], rows[level]);
    return bytes;
}

Band PageBands::next() {
    const std::vector<int> rows = rowsOfBand(top);
    Band band{.pageSize = size(), .top = top, .full = Bitmap(size().x, rows[0], {})};
    file.read(band.full.pixels);
    opaque.addRows(top, band.full);
    // `halved` is done with `larger` before the vector can grow and move its bitmaps, and `larger`
    // is then pointed at the new last one.
    for (const Bitmap* larger = &band.full; band.smaller.size() + 1 < rows.size(); larger = &band.smaller.back()) {
        const int wanted = rows[band.smaller.size() + 1];
        // A size that gives no rows gives none of the next either.
        band.smaller.push_back(larger->height > 0 ? halved(*larger, wanted)
                                                  : Bitmap(sizes[band.smaller.size() + 1].x, 0, {}));
    }
    // Moved on only after the rows are read and noted as opaque, since both steps use the place
    // where this band begins.
    top += rows[0];
    return band;
}

PageRoom& PageRoom::operator=(PageRoom&& other) noexcept {
    // The room held so far is given back first, or its bytes would stay counted for good.
    release();
    giveBack = std::exchange(other.giveBack, nullptr);
    return *this;
}

void PageRoom::release() {
    // Emptied before the call, so that a room is given back once.
    if (const std::function<void()> given = std::exchange(giveBack, nullptr)) given();
}

PageReader::PageReader() : PageReader(usualBytesInHand) {}
PageReader::PageReader(std::size_t mostBytesInHand, std::optional<int> bandRows)
    : work(std::make_shared<Work>(mostBytesInHand, bandRows)) {}
PageReader::PageReader(PageReader&&) noexcept = default;
PageReader& PageReader::operator=(PageReader&&) noexcept = default;
PageReader::~PageReader() = default;

PageReader PageReader::forNextFrame(Vec2 pixelSize) {
    DrawList list;
    // The stage is drawn into a list only to learn which textures it uses. Several batches may
    // share one, and `start` passes over a path that it knows.
    stage().draw(list, pixelSize);

    PageReader reader(bytesInHandAtTheStart);
    for (const auto& batch : list.batches()) {
        const Texture* texture = batch->material().texture;
        if (texture && texture->isFile()) reader.start(texture->key());
    }
    return reader;
}

void PageReader::start(const std::string& path, std::size_t smallerSizesHeld) {
    const std::scoped_lock lock(work->mutex);
    if (work->knows(path)) return;
    work->queued.push_back({path, smallerSizesHeld});
    // One thread is added with each new file until the most is reached. A new thread looks for
    // work before it waits, so it does not depend on the notice below.
    if (work->threads.size() < threadCount()) addThread();
    work->waiting.notify_one();
}

/// Without a thread, the pages wait until they are drawn, and are read then.
void PageReader::addThread() {
    try {
        // The thread gets a plain reference: a shared pointer would keep the work alive from
        // within, and its destructor, which stops the threads, would not run.
        work->threads.emplace_back([&shared = *work](const std::stop_token& stop) { shared.serve(stop); });
    } catch (const std::system_error&) {
        return;
    }
}

std::optional<TakenPage> PageReader::take(const std::string& path) {
    std::unique_lock lock(work->mutex);
    if (const auto waiting = std::ranges::find(work->queued, path, &Work::Queued::path);
        waiting != work->queued.end()) {
        // Removed under the lock, so no thread begins a file that the caller is about to read
        // itself.
        work->queued.erase(waiting);
        return std::nullopt;
    }
    const auto found = std::ranges::find(work->readings, path, &Work::Reading::path);
    if (found == work->readings.end()) return std::nullopt;
    // Set before the wait, which then lasts for the band in hand at most, not for the rest of the
    // page.
    found->isWanted = true;
    work->finished.wait(lock, [&] { return !found->isBusy; });

    std::exception_ptr failure = found->failure;
    std::optional<TakenPage> taken;
    if (!failure) {
        taken.emplace(TakenPage{.rest = std::move(*found->decoder)});
        // The list is left empty, so `forget` takes off only the decoder's bytes. Those of the
        // bands stay counted until their rooms are let go.
        for (Work::DoneBand& done : std::exchange(found->bands, {}))
            taken->bands.push_back(work->handOver(std::move(done)));
    }
    work->forget(found);
    lock.unlock();

    if (failure) std::rethrow_exception(failure);
    return taken;
}

std::vector<FinishedBand> PageReader::takeFinished() {
    const std::scoped_lock lock(work->mutex);
    std::vector<FinishedBand> finished;
    for (auto reading = work->readings.begin(); reading != work->readings.end();) {
        // Such a page is told once, without a band; bands that it had decoded before the fault are
        // dropped by `forget`.
        if (reading->failure && !reading->isBusy) {
            finished.push_back({.path = reading->path});
        }
        if (!reading->failure) {
            for (Work::DoneBand& done : std::exchange(reading->bands, {}))
                finished.push_back({.path = reading->path, .band = work->handOver(std::move(done))});
        }
        if (!reading->isFinished()) {
            ++reading;
            continue;
        }
        // The last band is added in the same hold of the lock that ends the decoding, so a
        // finished page has just put it at the back of the list.
        if (!reading->failure && !finished.empty() && finished.back().path == reading->path) {
            finished.back().opaque = reading->decoder->takeOpaque();
        }
        // Found before `forget` erases the page, which makes its iterator invalid.
        const auto next = std::next(reading);
        work->forget(reading);
        reading = next;
    }
    return finished;
}

bool PageReader::isEmpty() const {
    const std::scoped_lock lock(work->mutex);
    return work->queued.empty() && work->readings.empty();
}

std::size_t PageReader::bytesInHand() const {
    const std::scoped_lock lock(work->mutex);
    return work->inHand;
}

void PageReader::narrowRoomTo(std::size_t bytes) {
    const std::scoped_lock lock(work->mutex);
    work->mostBytesInHand = std::min(work->mostBytesInHand, bytes);
}

bool PageReader::Work::knows(const std::string& path) const {
    return std::ranges::find(queued, path, &Queued::path) != queued.end() ||
           std::ranges::find(readings, path, &Reading::path) != readings.end();
}

/// A band larger than the room is decoded alone, beside what its own decoder holds, which may fill the room itself.
bool PageReader::Work::hasRoomForNextBandOf(const Reading& reading) const {
    // With room for 100 bytes and a next band of 40, a thread may begin at 60 in hand but not at
    // 70. The first test lets a band through when nothing else is counted; without it, one larger
    // than the room would wait for ever.
    return inHand == reading.decoderBytes || inHand + reading.decoder->nextBandBytes() <= mostBytesInHand;
}

PageReader::Work::Reading* PageReader::Work::nextToDecode() {
    for (Reading& reading : readings) {
        // A page in another thread's hands is passed over, so that a later one can be decoded
        // beside it.
        if (reading.isBusy || reading.isWanted || !reading.hasBandsToDecode()) continue;
        // The pages begun later wait for the room of the first, so that it is done first.
        return hasRoomForNextBandOf(reading) ? &reading : nullptr;
    }
    return nullptr;
}

bool PageReader::Work::canBegin() const {
    // A begun page that merely waits for room also holds back the next file. The threads then
    // sleep until `giveBack` wakes them.
    return !queued.empty() && std::ranges::none_of(readings, [](const Reading& reading) {
        return !reading.isBusy && !reading.isWanted && reading.hasBandsToDecode();
    });
}

/// Opening a file reads its header alone, outside the lock; an interlaced one is decoded whole.
void PageReader::Work::begin(std::unique_lock<std::mutex>& lock) {
    const Queued next = std::move(queued.front());
    queued.pop_front();
    // The path goes from the queue to this list under one hold of the lock, so `knows` finds it
    // throughout. A list keeps the reference good while other pages come and go with the lock
    // released.
    Reading& reading = readings.emplace_back(Reading{.path = next.path, .isBusy = true});
    lock.unlock();

    std::optional<PageBands> decoder;
    std::exception_ptr failure;
    try {
        decoder.emplace(reading.path, next.smallerSizesHeld, bandRows);
    } catch (...) {
        failure = std::current_exception();
    }

    lock.lock();
    reading.decoder = std::move(decoder);
    reading.failure = failure;
    // Known only once the file is open, so an interlaced picture can carry the count past the
    // room.
    reading.decoderBytes = reading.decoder ? reading.decoder->bytesHeld() : 0;
    inHand += reading.decoderBytes;
    reading.isBusy = false;
    finished.notify_all();
}

void PageReader::Work::decodeBand(Reading& reading, std::unique_lock<std::mutex>& lock) {
    const std::size_t bytes = reading.decoder->nextBandBytes();
    // Counted before the lock is released, so that other threads see this room as taken.
    inHand += bytes;
    reading.isBusy = true;
    lock.unlock();

    std::optional<Band> band;
    std::exception_ptr failure;
    try {
        band = reading.decoder->next();
    } catch (...) {
        failure = std::current_exception();
    }

    lock.lock();
    reading.isBusy = false;
    // An interlaced file's decoder lets its picture go with the last band: with 150 in hand and
    // 100 of them the decoder's, 50 remain.
    const std::size_t decoderBytes = std::exchange(reading.decoderBytes, reading.decoder->bytesHeld());
    inHand = inHand + reading.decoderBytes - decoderBytes;
    if (band) {
        // The bytes are kept beside the band, so that exactly what was added is taken off later.
        reading.bands.push_back({std::move(*band), bytes});
    } else {
        giveBack(bytes);
        reading.failure = failure;
    }
    finished.notify_all();
}

Band PageReader::Work::handOver(DoneBand done) {
    // This runs when the band is let go, perhaps after the reader is gone, hence the weak pointer.
    // It takes the mutex itself, so a band that has its room must not be let go by a thread that
    // holds the mutex.
    done.band.room = PageRoom([reader = weak_from_this(), bytes = done.bytes] {
        if (const std::shared_ptr<Work> work = reader.lock()) {
            const std::scoped_lock lock(work->mutex);
            work->giveBack(bytes);
        }
    });
    return std::move(done.band);
}

void PageReader::Work::forget(std::list<Reading>::iterator reading) {
    // Summed before the erasure, which destroys the bands. Those already handed over are no longer
    // in the list, and are not taken off twice.
    std::size_t bytes = reading->decoderBytes;
    for (const DoneBand& done : reading->bands)
        bytes += done.bytes;
    readings.erase(reading);
    giveBack(bytes);
}

void PageReader::Work::giveBack(std::size_t bytes) {
    inHand -= bytes;
    // Its room may let a thread begin the next band.
    waiting.notify_all();
}

PageReader::Work::~Work() {
    for (std::jthread& thread : threads)
        thread.request_stop();
}

void PageReader::Work::serve(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    // Once asked to stop, the wait answers whether work is left, and that is left undone.
    while (waiting.wait(lock, stop, [this] { return hasWork(); }) && !stop.stop_requested()) {
        // Bands of pages already begun come before new files. Both calls release the lock while
        // they work and return with it held, as the next wait needs.
        if (Reading* const reading = nextToDecode()) {
            decodeBand(*reading, lock);
        } else if (canBegin()) {
            begin(lock);
        }
    }
}

} // namespace engine
