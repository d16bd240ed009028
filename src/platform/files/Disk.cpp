#include "platform/files/Disk.h"

#include "engine/base/Log.h"
#include "engine/core/Faults.h"
#include "platform/files/Descriptor.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <system_error>

#include <fcntl.h>

#include <fmt/format.h>

namespace platform {

namespace {

void require(bool succeeded) {
    if (!succeeded) throw std::system_error(errno, std::generic_category());
}

std::string readAll(const Descriptor& file) {
    std::string bytes;
    std::array<char, 1 << 16> buffer;
    while (const ssize_t count = ::read(file.get(), buffer.data(), buffer.size())) {
        require(count > 0 || errno == EINTR);
        if (count > 0) bytes.append(buffer.data(), count);
    }
    return bytes;
}

void writeAll(const Descriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = ::write(file.get(), bytes.data(), bytes.size());
        require(count >= 0 || errno == EINTR);
        if (count > 0) bytes.remove_prefix(count);
    }
}

/// Makes a rename last. Some file systems refuse; the file is whole either way.
void syncFolder(const std::filesystem::path& folder) {
    const Descriptor descriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (descriptor.isOpen()) ::fsync(descriptor.get());
}

std::optional<std::string> readFromDisk(const std::filesystem::path& file) {
    try {
        const Descriptor descriptor(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
        if (!descriptor.isOpen() && errno == ENOENT) return std::nullopt;
        require(descriptor.isOpen());
        return readAll(descriptor);
    } catch (const std::system_error& error) {
        throw FileError(fmt::format("Cannot read {}: {}", file.string(), error.code().message()));
    }
}

bool holds(const std::filesystem::path& file, std::string_view bytes) {
    std::error_code error;
    if (std::filesystem::file_size(file, error) != bytes.size()) return false;
    try {
        return readFromDisk(file) == bytes;
    } catch (const FileError&) {
        return false;
    }
}

std::filesystem::path temporaryOf(const std::filesystem::path& file) {
    return file.parent_path() / fmt::format(".{}.new", file.filename().string());
}

} // namespace

Disk::Disk(bool durable) : durable(durable), writer([this] { writeJobs(); }) {}

Disk::~Disk() {
    {
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    jobHanded.notify_one();
    writer.join();
    // Whoever was to hear of these may be gone by now.
    for (const Refusal& refusal : refused)
        engine::log::error(refusal.reason);
}

std::optional<std::string> Disk::read(const std::filesystem::path& file) const {
    {
        const std::lock_guard lock(mutex);
        if (const Job* job = latestJobOf(file)) return job->bytes;
    }
    return readFromDisk(file);
}

bool Disk::exists(const std::filesystem::path& file) const {
    {
        const std::lock_guard lock(mutex);
        if (const Job* job = latestJobOf(file)) return job->bytes.has_value();
    }
    std::error_code ignored;
    return std::filesystem::symlink_status(file, ignored).type() != std::filesystem::file_type::not_found;
}

void Disk::write(const std::filesystem::path& file, std::string bytes) {
    carryOutNow(Job{.file = file, .bytes = std::move(bytes), .isAwaited = true});
}

void Disk::writeLater(const std::filesystem::path& file, std::string bytes, OnFailure onFailure) {
    const std::lock_guard lock(mutex);
    hand(Job{.file = file, .bytes = std::move(bytes), .onFailure = std::move(onFailure)});
}

void Disk::remove(const std::filesystem::path& file) {
    carryOutNow(Job{.file = file, .isAwaited = true});
}

void Disk::awaitAll() {
    std::unique_lock lock(mutex);
    awaitIdle(lock);
}

void Disk::flush() {
    awaitAll();
    deliverFailures();
}

void Disk::deliverFailures() {
    std::vector<std::pair<Failure, OnFailure>> told;
    {
        const std::lock_guard lock(mutex);
        // Those that someone waits for are thrown to it instead.
        const auto toTell =
            std::ranges::partition(refused, [](const Refusal& refusal) { return refusal.job.isAwaited; });
        for (Refusal& refusal : toTell) {
            Job& job = refusal.job;
            const bool isLatest = lastNumberOf.at(job.file) == job.number;
            told.emplace_back(Failure{job.file, std::move(job.bytes).value_or(""), std::move(refusal.reason), isLatest},
                              std::move(job.onFailure));
        }
        refused.erase(toTell.begin(), toTell.end());
    }
    // A listener that throws must not keep the others from hearing of their own failures.
    for (const auto& [failure, onFailure] : told) {
        if (onFailure) engine::guarded("A listener of a failed write", [&] { onFailure(failure); });
    }
}

int Disk::completedWrites() const {
    const std::lock_guard lock(mutex);
    return completed;
}

int Disk::failedWrites() const {
    const std::lock_guard lock(mutex);
    return failed;
}

void Disk::failAt(Step step, int nth) {
    std::unique_lock lock(mutex);
    awaitIdle(lock);
    failingStep = step;
    stepsUntilFailure = nth;
}

void Disk::setFull(bool full) {
    std::unique_lock lock(mutex);
    awaitIdle(lock);
    isFull = full;
}

/// Called with the lock held. A newer job for a file takes the place of an older one that is still waiting, unless
/// someone waits for that one: the file would only have held the older bytes until the newer came. The jobs left keep
/// the order in which they were handed over.
std::uint64_t Disk::hand(Job job) {
    job.number = ++lastHanded;
    lastNumberOf[job.file] = job.number;
    const auto replaced = std::ranges::remove_if(
        waiting, [&job](const Job& older) { return older.file == job.file && !older.isAwaited; });
    // A replaced job counts as ended when this one ends.
    waiting.erase(replaced.begin(), replaced.end());
    waiting.push_back(std::move(job));
    jobHanded.notify_one();
    return lastHanded;
}

void Disk::carryOutNow(Job job) {
    std::unique_lock lock(mutex);
    awaitEnd(lock, hand(std::move(job)));
}

void Disk::awaitIdle(std::unique_lock<std::mutex>& lock) {
    jobEnded.wait(lock, [this] { return lastEnded == lastHanded; });
}

void Disk::awaitEnd(std::unique_lock<std::mutex>& lock, std::uint64_t number) {
    jobEnded.wait(lock, [this, number] { return lastEnded >= number; });
    const auto refusal =
        std::ranges::find_if(refused, [number](const Refusal& each) { return each.job.number == number; });
    if (refusal == refused.end()) return;

    std::string reason = std::move(refusal->reason);
    refused.erase(refusal);
    throw FileError(reason);
}

/// Called with the lock held. The job that holds what the file is to become, if it has not reached the disk yet,
/// including one that the disk refused and the game has not heard of.
const Disk::Job* Disk::latestJobOf(const std::filesystem::path& file) const {
    const auto last = lastNumberOf.find(file);
    if (last == lastNumberOf.end()) return nullptr;

    const auto isLatest = [number = last->second](const Job& job) { return job.number == number; };
    if (underWay && isLatest(*underWay)) return underWay;
    if (const auto job = std::ranges::find_if(waiting, isLatest); job != waiting.end()) return &*job;
    const auto refusal = std::ranges::find_if(refused, [&](const Refusal& each) { return isLatest(each.job); });
    return refusal != refused.end() ? &refusal->job : nullptr;
}

void Disk::writeJobs() {
    std::unique_lock lock(mutex);
    while (true) {
        jobHanded.wait(lock, [this] { return stopping || !waiting.empty(); });
        if (waiting.empty()) return;

        Job job = std::move(waiting.front());
        waiting.pop_front();
        underWay = &job;
        lock.unlock();
        const auto because = [&job](std::string_view why) {
            return fmt::format("Cannot {} {}: {}", job.bytes ? "write" : "remove", job.file.string(), why);
        };
        std::optional<std::string> reason;
        try {
            carryOut(job);
        } catch (const std::system_error& error) {
            reason = because(error.code().message());
        } catch (const std::exception& error) {
            reason = because(error.what());
        }
        lock.lock();
        underWay = nullptr;
        lastEnded = job.number;
        if (reason) refused.push_back(Refusal{std::move(job), std::move(*reason)});
        jobEnded.notify_all();
    }
}

void Disk::carryOut(const Job& job) {
    if (!job.bytes) {
        std::filesystem::remove(job.file);
        return;
    }
    if (holds(job.file, *job.bytes)) return;

    if (watching()) watching()(job.file, *job.bytes);
    const std::filesystem::path temporary = temporaryOf(job.file);
    try {
        replace(job.file, temporary, *job.bytes);
    } catch (const std::exception&) {
        ::unlink(temporary.c_str());
        const std::lock_guard lock(mutex);
        ++failed;
        throw;
    }
    const std::lock_guard lock(mutex);
    ++completed;
}

void Disk::replace(const std::filesystem::path& file, const std::filesystem::path& temporary, std::string_view bytes) {
    std::filesystem::create_directories(file.parent_path());
    const Descriptor descriptor(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
    require(descriptor.isOpen());

    failIfAsked(Step::Write);
    writeAll(descriptor, bytes);

    failIfAsked(Step::Sync);
    if (durable) require(::fsync(descriptor.get()) == 0);

    failIfAsked(Step::Rename);
    std::filesystem::rename(temporary, file);
    if (durable) syncFolder(file.parent_path());
}

Disk::Watcher& Disk::watching() {
    static Watcher watcher;
    return watcher;
}

void Disk::failIfAsked(Step step) {
    const std::lock_guard lock(mutex);
    const auto outOfSpace = std::make_error_code(std::errc::no_space_on_device);
    if (step == Step::Write && isFull) throw std::system_error(outOfSpace);
    if (step != failingStep || stepsUntilFailure == 0) return;
    if (--stepsUntilFailure == 0) throw std::system_error(outOfSpace);
}

} // namespace platform
