#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace platform {

class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads and writes whole files. Whenever a write is cut off, the file holds either its old bytes or its new ones.
///
/// The writing is done on a thread of the disk's own, one file after another in the order in which they were handed
/// over, so that a save never holds up a frame while the disk makes it last. A read, and the question whether a file
/// exists, always answer with the last bytes handed over for that file, whether or not they have reached it yet.
class Disk {
public:
    enum class Step { Write, Sync, Rename };

    /// A write handed over with `writeLater` that the disk refused.
    struct Failure {
        std::filesystem::path file;
        /// What the write was to bring. The file still holds what it held before.
        std::string bytes;
        std::string reason;
        /// False once a later write or removal of the same file has been handed over, which then holds the truth.
        bool isLatest = true;
    };
    using OnFailure = std::function<void(const Failure& failure)>;

    /// Without `durable`, a write survives the end of the program but not a power cut; it is many times quicker.
    explicit Disk(bool durable);
    Disk(const Disk&) = delete;
    Disk& operator=(const Disk&) = delete;
    /// Carries out everything handed over before the writer stops. Failures that were not told yet are logged.
    ~Disk();

    /// Nothing if there is no such file. Throws FileError if there is one that cannot be read.
    std::optional<std::string> read(const std::filesystem::path& file) const;
    /// A file whose state cannot be told counts as there, so that nobody takes it for a missing save.
    bool exists(const std::filesystem::path& file) const;

    /// Waits until the file holds these bytes. Leaves a file alone that already holds them. Throws FileError.
    void write(const std::filesystem::path& file, std::string bytes);
    /// Returns at once. If the write fails, `onFailure` is called from `deliverFailures`, on the thread that calls it.
    void writeLater(const std::filesystem::path& file, std::string bytes, OnFailure onFailure);
    /// Waits until the file is gone. A missing file is no error. Throws FileError.
    void remove(const std::filesystem::path& file);

    /// Waits until everything handed over so far is on the disk or refused.
    void awaitAll();
    /// The same, and then tells the failures.
    void flush();
    /// Tells the failures of the writes that ended since the last call. The game calls this once a frame.
    void deliverFailures();

    int completedWrites() const;
    int failedWrites() const;

    /// For tests: the `nth` write handed over from now on fails at that step.
    void failAt(Step step, int nth = 1);
    /// For tests: while the disk is full, every write handed over fails as it would for want of space.
    void setFull(bool full);

    using Watcher = std::function<void(const std::filesystem::path& file, std::string_view bytes)>;
    /// For tests: from now on each disk, before it begins to write a file, shows the watcher the bytes to come. It is
    /// called on the disk's writing thread.
    static void watchWrites(Watcher watcher) { watching() = std::move(watcher); }

private:
    /// A write, or a removal where there are no bytes.
    struct Job {
        std::uint64_t number = 0;
        std::filesystem::path file;
        std::optional<std::string> bytes;
        OnFailure onFailure;
        /// Someone waits for this one to end, so no later job may take its place.
        bool isAwaited = false;
    };
    struct Refusal {
        Job job;
        std::string reason;
    };

    std::uint64_t hand(Job job);
    void carryOutNow(Job job);
    void awaitIdle(std::unique_lock<std::mutex>& lock);
    void awaitEnd(std::unique_lock<std::mutex>& lock, std::uint64_t number);
    const Job* latestJobOf(const std::filesystem::path& file) const;
    void writeJobs();
    void carryOut(const Job& job);
    void replace(const std::filesystem::path& file, const std::filesystem::path& temporary, std::string_view bytes);
    void failIfAsked(Step step);
    static Watcher& watching();

    const bool durable;

    mutable std::mutex mutex;
    std::condition_variable jobHanded;
    std::condition_variable jobEnded;
    std::deque<Job> waiting;
    /// The job that the writer is carrying out, which stays whole while it does.
    const Job* underWay = nullptr;
    std::vector<Refusal> refused;
    std::map<std::filesystem::path, std::uint64_t> lastNumberOf;
    std::uint64_t lastHanded = 0;
    std::uint64_t lastEnded = 0;
    bool stopping = false;

    int completed = 0;
    int failed = 0;
    Step failingStep = Step::Write;
    int stepsUntilFailure = 0;
    bool isFull = false;

    std::thread writer;
};

} // namespace platform
