#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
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

/// Reads and writes whole files. However the program ends, killed at any moment, the next start finds the files as
/// they were after some write or batch that was handed over, with everything handed over before it but what the disk
/// refused, and nothing after.
///
/// The writing is done on a thread of the disk's own, so that a save never holds up a frame while the disk makes it
/// last. The thread takes everything that waits at once and brings it to the disk in one step: the new bytes of each
/// file go to a file of their own and are synced, a small record that names them is renamed into place (the commit),
/// and then they are renamed over the files. A start finishes a record that it finds before anything is read. A read,
/// and the question whether a file exists, always answer with the last bytes handed over for that file, whether or
/// not they have reached it yet.
///
/// Once a batch is committed, every start finds each of its files as the batch left it until a later batch changes
/// it. A rename or removal that the system refuses then (a folder where the file should be, a file that may not be
/// changed) does not keep the others from being made: the record stays, naming only the files not in place yet (or
/// more, while the disk cannot shorten it), reads answer what the batch made of them, a later change of a file that it
/// names is refused until the record lets it go, and the disk tries again before each later change and at each start.
class Disk {
public:
    enum class Step { Write, Sync, Rename };

    /// A write handed over with `writeLater` that the disk refused.
    struct Failure {
        std::filesystem::path file;
        /// What the write was to bring; empty for a removal. The file still holds what it held before.
        std::string bytes;
        std::string reason;
        /// False once a later write or removal of the same file has been handed over, which then holds the truth.
        bool isLatest = true;
    };
    using OnFailure = std::function<void(const Failure& failure)>;

    /// One change of the game across files. While a batch lives, every write and removal handed over on this disk
    /// joins it, and they reach the disk together once the outermost batch ends: the next start finds all of them or
    /// none. A write that waits for the disk inside a batch takes the batch so far along with it.
    ///
    ///     const Disk::Batch batch(disk);
    ///     disk.writeLater(shop, shopBytes, {});
    ///     disk.writeLater(claims, claimsBytes, {});
    class Batch {
    public:
        explicit Batch(Disk& disk);
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        ~Batch();

    private:
        Disk& disk;
    };

    /// `commitRecord` is where a batch names its files while it replaces them; every file that the disk writes lies
    /// below its folder. Without `durable`, a write survives the end of the program but not a power cut; it is many
    /// times quicker.
    Disk(std::filesystem::path commitRecord, bool durable);
    Disk(const Disk&) = delete;
    Disk& operator=(const Disk&) = delete;
    /// Carries out everything handed over before the writer stops. Failures that were not told yet are logged.
    ~Disk();

    /// Renames the files of a batch that was committed and cut off before it was done; those that the system refuses
    /// stay in the record (`hasUnfinishedChange`). Called once, as the program starts and before anything is read, by
    /// whoever holds the folder's lock.
    void finishCommittedBatch();
    /// Whether a committed batch has files that the system refused to put in place, which the player should hear of.
    bool hasUnfinishedChange() const;
    /// Those files. A read of one answers what the batch made of it, and `exists` whether the batch left it there.
    std::vector<std::filesystem::path> unfinishedFiles() const;

    /// Nothing if there is no such file. Throws FileError if there is one that cannot be read.
    std::optional<std::string> read(const std::filesystem::path& file) const;
    /// A file whose state cannot be told counts as there, so that nobody takes it for a missing save.
    bool exists(const std::filesystem::path& file) const;
    /// The length of the last bytes handed over for the file, without reading it; nothing if there is no such file or
    /// the disk cannot tell it.
    std::optional<std::uintmax_t> sizeOf(const std::filesystem::path& file) const;

    /// Waits until the file holds these bytes, or they are committed where the system refuses to put them in place
    /// (`hasUnfinishedChange`). Leaves a file alone that already holds them. Throws FileError.
    void write(const std::filesystem::path& file, std::string bytes);
    /// Returns at once. If the write fails, `onFailure` is called from `deliverFailures`, on the thread that calls it.
    void writeLater(const std::filesystem::path& file, std::string bytes, OnFailure onFailure);
    /// Waits until the file is gone. A missing file is no error. Throws FileError.
    void remove(const std::filesystem::path& file);
    /// Returns at once, as `writeLater` does.
    void removeLater(const std::filesystem::path& file, OnFailure onFailure);

    /// Waits until everything handed over so far is on the disk or refused. A batch that is still open is not handed
    /// over yet.
    void awaitAll();
    /// The same, and then tells the failures.
    void flush();
    /// Tells the failures of the writes that ended since the last call. The game calls this once a frame.
    void deliverFailures();

    int completedWrites() const;
    int failedWrites() const;

    /// For tests: the `nth` write, sync or rename from now on of that step fails, as it would for want of space, and
    /// with it the batch that holds the file, or everything that the disk was bringing in the same step where it is
    /// the record. A batch's files, once it is committed, are renamed without fail.
    void failAt(Step step, int nth = 1);
    /// For tests: from now on the system refuses to rename over or remove these files, as it would with a folder in
    /// their place or a file that may not be changed; an empty set lifts it. Unlike `failAt`, this holds after a
    /// commit and in a start's recovery too.
    void refuseToReplace(std::set<std::filesystem::path> files);
    /// For tests: while the disk is full, every write handed over fails as it would for want of space.
    void setFull(bool full);
    /// For tests: the disk acts as if the program were killed right after the `nth` step of that kind from now on
    /// (a removal counts as a rename). It leaves the files as they are then, and carries out nothing more.
    void stopAfter(Step step, int nth);
    /// For tests: whether the disk has stopped so, once it has carried out all that was handed over.
    bool hasStopped();
    /// For tests: from now on the writer brings each write or batch handed over to the disk in a step of its own, in
    /// the order handed over, where it would take all that waits in one step. Two saves are then two commits, and a
    /// kill with `stopAfter` can fall between them.
    void bringEachInItsOwnStep(bool eachAlone);

    using Watcher = std::function<void(const std::filesystem::path& file, std::string_view bytes)>;
    /// For tests: from now on each disk, before it begins to write a file, shows the watcher the bytes to come. It is
    /// called on the disk's writing thread.
    static void watchWrites(Watcher watcher) { watching() = std::move(watcher); }

private:
    /// A write, or a removal where there are no bytes.
    struct Change {
        std::filesystem::path file;
        std::optional<std::string> bytes;
        OnFailure onFailure;
    };
    /// What was handed over in one call, or in one batch: it reaches the disk whole or not at all.
    struct Job {
        std::uint64_t number = 0;
        std::vector<Change> changes;
        /// Someone waits for this one to end, and hears of its failure by an exception.
        bool isAwaited = false;
    };
    struct Refusal {
        Job job;
        std::string reason;
    };
    /// The program was killed, as a test had asked.
    struct Stopped {};
    /// How a committed batch puts a file in place.
    enum class Placement { Rename, Removal };
    /// A file of a committed batch that the system refused to put in place: what the batch made of it.
    struct Unplaced {
        /// Nothing for a removal, or where the new bytes cannot be read either: the record tells which.
        std::optional<std::string> bytes;
        std::string reason;
    };
    using Placements = std::map<std::filesystem::path, Placement>;

    void handOrGather(Change change, bool isAwaited);
    std::uint64_t hand(Job job);
    Placements placementsIn(const std::string& text) const;
    void leaveUnplaced(const std::filesystem::path& file, Unplaced change);
    Unplaced unplacedAtStart(const std::filesystem::path& file, Placement placement, std::string reason) const;
    bool isRecordedRemoval(const std::filesystem::path& file) const;
    Placements unplacedAsRecorded() const;
    std::deque<Job> takeWaiting();
    void awaitIdle(std::unique_lock<std::mutex>& lock);
    void awaitEnd(std::unique_lock<std::mutex>& lock, std::uint64_t number);
    const Change* latestChangeOf(const std::filesystem::path& file) const;
    bool isLatest(const Job& job, const Change& change) const;
    void writeJobs();
    std::map<const Job*, std::string> carryOutAll();
    void carryOut(const std::vector<const Job*>& jobs);
    bool isInPlace(const Change& change) const;
    void replaceOne(const Change& change);
    void replaceTogether(const std::vector<const Change*>& changes);
    void writeTemporary(const std::filesystem::path& temporary, std::string_view bytes);
    static Placements placementsOf(const std::vector<const Change*>& changes);
    void commit(const std::vector<const Change*>& changes);
    void writeRecord(const Placements& files);
    void removeRecord();
    std::map<std::filesystem::path, std::string> place(const Placements& files);
    void retryUnplaced();
    void settleRecord();
    void syncFolder(const std::filesystem::path& folder) const;
    void failIfAsked(Step step);
    void refuseIfHostile(const std::filesystem::path& file);
    void passed(Step step);
    static Watcher& watching();

    const std::filesystem::path commitRecord;
    const bool durable;

    mutable std::mutex mutex;
    std::condition_variable jobHanded;
    std::condition_variable jobEnded;
    std::deque<Job> waiting;
    /// The jobs that the writer is carrying out, which stay whole while it does.
    std::deque<Job> underWay;
    /// What the open batches have gathered.
    std::optional<Job> gathering;
    int openBatches = 0;
    std::vector<Refusal> refused;
    std::map<std::filesystem::path, std::uint64_t> lastNumberOf;
    /// What the commit record on the disk names. No later change may touch these files while it does: a start would
    /// move the record's own bytes over it, or remove it.
    Placements recorded;
    /// Those of them that the system refused to put in place.
    std::map<std::filesystem::path, Unplaced> unplaced;
    std::uint64_t lastHanded = 0;
    std::uint64_t lastEnded = 0;
    bool stopping = false;

    int completed = 0;
    int failed = 0;
    Step failingStep = Step::Write;
    int stepsUntilFailure = 0;
    bool isFull = false;
    std::set<std::filesystem::path> hostile;
    Step stoppingStep = Step::Write;
    int stepsUntilStop = 0;
    bool isStopped = false;
    bool isEachAlone = false;

    std::thread writer;
};

} // namespace platform
