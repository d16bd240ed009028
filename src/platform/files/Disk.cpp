#include "platform/files/Disk.h"

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/core/Faults.h"
#include "platform/files/Descriptor.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <ranges>
#include <set>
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

bool isOnDisk(const std::filesystem::path& file) {
    std::error_code ignored;
    return std::filesystem::symlink_status(file, ignored).type() != std::filesystem::file_type::not_found;
}

/// What the system refused, and for which file.
class Refused : public FileError {
public:
    Refused(std::filesystem::path file, const std::string& why) : FileError(why), file(std::move(file)) {}

    std::filesystem::path file;
};

/// Runs one step on a file, and names the file in what goes wrong.
template <class Action>
void naming(const std::filesystem::path& file, bool isRemoval, Action&& action) {
    const auto cannot = [&](std::string_view why) {
        return Refused(file, fmt::format("Cannot {} {}: {}", isRemoval ? "remove" : "write", file.string(), why));
    };
    try {
        action();
    } catch (const Refused&) {
        throw;
    } catch (const std::system_error& error) {
        throw cannot(error.code().message());
    } catch (const std::exception& error) {
        throw cannot(error.what());
    }
}

} // namespace

Disk::Batch::Batch(Disk& disk) : disk(disk) {
    const std::lock_guard lock(disk.mutex);
    if (disk.openBatches++ == 0) disk.gathering = Job{};
}

Disk::Batch::~Batch() {
    const std::lock_guard lock(disk.mutex);
    if (--disk.openBatches > 0) return;
    Job job = std::move(*disk.gathering);
    disk.gathering.reset();
    if (!job.changes.empty()) disk.hand(std::move(job));
}

Disk::Disk(std::filesystem::path commitRecord, bool durable)
    : commitRecord(std::move(commitRecord)), durable(durable), writer([this] { writeJobs(); }) {}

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

void Disk::finishCommittedBatch() {
    const std::optional<std::string> text = readFromDisk(commitRecord);
    if (!text) return;

    Placements named;
    try {
        named = placementsIn(*text);
    } catch (const std::exception& error) {
        engine::log::error(fmt::format("The change that the game was making as it ended is left as it was: {}: {}",
                                       commitRecord.string(), error.what()));
        try {
            removeRecord();
        } catch (const std::filesystem::filesystem_error&) {
            // A record that cannot go either is met, and left, again at the next start.
        }
        return;
    }
    {
        const std::lock_guard lock(mutex);
        recorded = named;
    }
    try {
        for (auto& [file, reason] : place(named))
            leaveUnplaced(file, unplacedAtStart(file, named.at(file), std::move(reason)));
        settleRecord();
    } catch (const Stopped&) {
        // The next start takes it up where this one was killed.
    }
}

/// The files that a commit record names, each with the step that puts it in place. Only files below the record's own
/// folder count, so that the record holds when the data folder moves, and names nothing else.
Disk::Placements Disk::placementsIn(const std::string& text) const {
    const std::filesystem::path folder = commitRecord.parent_path();
    const auto fileNamed = [&folder](const engine::Json& name) {
        const std::filesystem::path relative = name.asString();
        const bool isBelow = !relative.empty() && relative.is_relative() &&
                             std::ranges::find(relative, std::filesystem::path("..")) == relative.end();
        if (!isBelow) throw engine::JsonError(fmt::format("it names {}", relative.string()));
        return folder / relative;
    };
    const engine::Json record = engine::Json::parse(text);
    Placements named;
    for (const engine::Json& name : record.at("renames"))
        named[fileNamed(name)] = Placement::Rename;
    for (const engine::Json& name : record.at("removals"))
        named[fileNamed(name)] = Placement::Removal;
    return named;
}

bool Disk::hasUnfinishedChange() const {
    const std::lock_guard lock(mutex);
    return !unplaced.empty();
}

std::vector<std::filesystem::path> Disk::unfinishedFiles() const {
    const std::lock_guard lock(mutex);
    std::vector<std::filesystem::path> files;
    for (const auto& [file, change] : unplaced)
        files.push_back(file);
    return files;
}

std::optional<std::string> Disk::read(const std::filesystem::path& file) const {
    {
        const std::lock_guard lock(mutex);
        if (const Change* change = latestChangeOf(file)) return change->bytes;
        if (const auto earlier = unplaced.find(file); earlier != unplaced.end()) {
            const Unplaced& change = earlier->second;
            if (!change.bytes && !isRecordedRemoval(file)) throw FileError(change.reason);
            return change.bytes;
        }
    }
    return readFromDisk(file);
}

bool Disk::exists(const std::filesystem::path& file) const {
    {
        const std::lock_guard lock(mutex);
        if (const Change* change = latestChangeOf(file)) return change->bytes.has_value();
        if (unplaced.contains(file)) return !isRecordedRemoval(file);
    }
    return isOnDisk(file);
}

std::optional<std::uintmax_t> Disk::sizeOf(const std::filesystem::path& file) const {
    {
        const std::lock_guard lock(mutex);
        if (const Change* change = latestChangeOf(file)) {
            if (!change->bytes) return std::nullopt;
            return change->bytes->size();
        }
        if (const auto earlier = unplaced.find(file); earlier != unplaced.end()) {
            const std::optional<std::string>& bytes = earlier->second.bytes;
            return bytes ? std::optional(bytes->size()) : std::nullopt;
        }
    }
    std::error_code failure;
    const std::uintmax_t size = std::filesystem::file_size(file, failure);
    return failure ? std::nullopt : std::optional(size);
}

void Disk::write(const std::filesystem::path& file, std::string bytes) {
    handOrGather(Change{.file = file, .bytes = std::move(bytes)}, true);
}

void Disk::writeLater(const std::filesystem::path& file, std::string bytes, OnFailure onFailure) {
    handOrGather(Change{.file = file, .bytes = std::move(bytes), .onFailure = std::move(onFailure)}, false);
}

void Disk::remove(const std::filesystem::path& file) {
    handOrGather(Change{.file = file}, true);
}

void Disk::removeLater(const std::filesystem::path& file, OnFailure onFailure) {
    handOrGather(Change{.file = file, .onFailure = std::move(onFailure)}, false);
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
            for (Change& change : refusal.job.changes) {
                const bool isLatestChange = isLatest(refusal.job, change);
                told.emplace_back(
                    Failure{change.file, std::move(change.bytes).value_or(""), refusal.reason, isLatestChange},
                    std::move(change.onFailure));
            }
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

void Disk::stopAfter(Step step, int nth) {
    std::unique_lock lock(mutex);
    awaitIdle(lock);
    stoppingStep = step;
    stepsUntilStop = nth;
}

bool Disk::hasStopped() {
    std::unique_lock lock(mutex);
    awaitIdle(lock);
    return isStopped;
}

void Disk::bringEachInItsOwnStep(bool eachAlone) {
    std::unique_lock lock(mutex);
    awaitIdle(lock);
    isEachAlone = eachAlone;
}

/// A change made inside a batch waits in it; one that somebody waits for takes the batch so far along.
void Disk::handOrGather(Change change, bool isAwaited) {
    std::unique_lock lock(mutex);
    Job job;
    if (gathering) {
        gathering->changes.push_back(std::move(change));
        if (!isAwaited) return;
        job = std::exchange(*gathering, Job{});
    } else {
        job.changes.push_back(std::move(change));
    }
    job.isAwaited = isAwaited;
    const std::uint64_t number = hand(std::move(job));
    if (isAwaited) awaitEnd(lock, number);
}

/// Called with the lock held. The jobs keep the order in which they were handed over. All that waits reaches the disk
/// in the same step, so a waiting write of a single file that this job writes too can go: nobody waits for it, and it
/// would only have held the file until these bytes came. Where each job takes a step of its own, it stays, or the
/// jobs between the two would reach the disk without it.
std::uint64_t Disk::hand(Job job) {
    job.number = ++lastHanded;
    for (const Change& change : job.changes)
        lastNumberOf[change.file] = job.number;
    const auto isReplaced = [&job](const Job& older) {
        return !older.isAwaited && older.changes.size() == 1 &&
               std::ranges::find(job.changes, older.changes.front().file, &Change::file) != job.changes.end();
    };
    // A replaced job counts as ended when this one ends.
    if (!isEachAlone) std::erase_if(waiting, isReplaced);
    waiting.push_back(std::move(job));
    jobHanded.notify_one();
    return lastHanded;
}

void Disk::awaitIdle(std::unique_lock<std::mutex>& lock) {
    jobEnded.wait(lock, [this] { return lastEnded == lastHanded; });
}

/// The waiter's own change is the last of its job. The others that came with it from a batch are told as usual.
void Disk::awaitEnd(std::unique_lock<std::mutex>& lock, std::uint64_t number) {
    jobEnded.wait(lock, [this, number] { return lastEnded >= number; });
    const auto refusal =
        std::ranges::find_if(refused, [number](const Refusal& each) { return each.job.number == number; });
    if (refusal == refused.end()) return;

    std::string reason = refusal->reason;
    refusal->job.changes.pop_back();
    refusal->job.isAwaited = false;
    if (refusal->job.changes.empty()) refused.erase(refusal);
    throw FileError(reason);
}

/// Called with the lock held. The change that holds what the file is to become, if it has not reached the disk yet,
/// including one that the disk refused and the game has not heard of.
const Disk::Change* Disk::latestChangeOf(const std::filesystem::path& file) const {
    const auto lastIn = [&file](const Job& job) -> const Change* {
        const auto found = std::ranges::find(job.changes | std::views::reverse, file, &Change::file);
        return found == std::ranges::rend(job.changes) ? nullptr : &*found;
    };
    if (gathering) {
        if (const Change* change = lastIn(*gathering)) return change;
    }
    const auto last = lastNumberOf.find(file);
    if (last == lastNumberOf.end()) return nullptr;

    const auto isLatestJob = [number = last->second](const Job& job) { return job.number == number; };
    for (const std::deque<Job>* jobs : {&underWay, &waiting}) {
        if (const auto job = std::ranges::find_if(*jobs, isLatestJob); job != jobs->end()) return lastIn(*job);
    }
    const auto refusal = std::ranges::find_if(refused, [&](const Refusal& each) { return isLatestJob(each.job); });
    return refusal != refused.end() ? lastIn(refusal->job) : nullptr;
}

/// Called with the lock held.
bool Disk::isLatest(const Job& job, const Change& change) const {
    const auto later = std::ranges::find(job.changes | std::views::reverse, change.file, &Change::file);
    const bool isGathered =
        gathering && std::ranges::find(gathering->changes, change.file, &Change::file) != gathering->changes.end();
    return lastNumberOf.at(change.file) == job.number && &*later == &change && !isGathered;
}

void Disk::writeJobs() {
    std::unique_lock lock(mutex);
    while (true) {
        jobHanded.wait(lock, [this] { return stopping || !waiting.empty(); });
        if (waiting.empty()) return;

        underWay = takeWaiting();
        // A program that was killed writes nothing more.
        const bool isGone = isStopped;
        lock.unlock();
        const std::map<const Job*, std::string> refusals = isGone ? std::map<const Job*, std::string>() : carryOutAll();
        lock.lock();
        lastEnded = underWay.back().number;
        for (Job& job : underWay) {
            if (const auto refusal = refusals.find(&job); refusal != refusals.end())
                refused.push_back(Refusal{std::move(job), refusal->second});
        }
        underWay.clear();
        jobEnded.notify_all();
    }
}

/// Called with the lock held. What the writer brings to the disk in its next step.
std::deque<Disk::Job> Disk::takeWaiting() {
    if (!isEachAlone) return std::exchange(waiting, {});
    std::deque<Job> first;
    first.push_back(std::move(waiting.front()));
    waiting.pop_front();
    return first;
}

/// The jobs under way that the disk refused, with the reason. A file that it refuses costs only the jobs that hold
/// it: the others go to the disk without them.
std::map<const Disk::Job*, std::string> Disk::carryOutAll() {
    std::vector<const Job*> jobs;
    for (const Job& job : underWay)
        jobs.push_back(&job);
    std::map<const Job*, std::string> refusals;
    try {
        retryUnplaced();
    } catch (const Stopped&) {
        return refusals;
    }
    while (!jobs.empty()) {
        try {
            carryOut(jobs);
            break;
        } catch (const Stopped&) {
            break;
        } catch (const Refused& refusal) {
            const auto holdsFile = [&refusal](const Job* job) {
                return std::ranges::find(job->changes, refusal.file, &Change::file) != job->changes.end();
            };
            // A record that cannot be written stands for them all.
            const bool isOneOfTheirs = std::ranges::any_of(jobs, holdsFile);
            const auto isRefused = [&](const Job* job) { return !isOneOfTheirs || holdsFile(job); };
            for (const Job* job : jobs) {
                if (isRefused(job)) refusals.emplace(job, refusal.what());
            }
            std::erase_if(jobs, isRefused);
        } catch (const std::exception& error) {
            for (const Job* job : jobs)
                refusals.emplace(job, error.what());
            break;
        }
    }
    return refusals;
}

/// Everything that waited goes to the disk in one step, where only the last bytes handed over for each file count.
void Disk::carryOut(const std::vector<const Job*>& jobs) {
    std::map<std::filesystem::path, const Change*> lastOfEach;
    for (const Job* job : jobs) {
        for (const Change& change : job->changes)
            lastOfEach[change.file] = &change;
    }
    std::vector<const Change*> changes;
    for (const auto& [file, change] : lastOfEach) {
        if (!isInPlace(*change)) changes.push_back(change);
    }
    if (changes.size() == 1)
        replaceOne(*changes.front());
    else if (changes.size() > 1)
        replaceTogether(changes);
}

/// Whether the file already is what the change makes of it. A file that the record still names is its batch's until
/// the record lets it go, and any other change of it is refused meanwhile: the next start would undo it.
bool Disk::isInPlace(const Change& change) const {
    const auto refused = [&change](std::string_view why) {
        return Refused(change.file, fmt::format("Cannot {} {}: the change before it is not finished: {}",
                                                change.bytes ? "write" : "remove", change.file.string(), why));
    };
    bool isRecorded = false;
    {
        const std::lock_guard lock(mutex);
        if (const auto earlier = unplaced.find(change.file); earlier != unplaced.end()) {
            const Unplaced& left = earlier->second;
            const bool isSame =
                isRecordedRemoval(change.file) ? !change.bytes : left.bytes && left.bytes == change.bytes;
            if (!isSame) throw refused(left.reason);
            return true;
        }
        isRecorded = recorded.contains(change.file);
    }
    const bool isThere = change.bytes ? holds(change.file, *change.bytes) : !isOnDisk(change.file);
    if (isRecorded && !isThere) throw refused("its record cannot be removed");
    return isThere;
}

/// A single file needs no record: its rename is the commit.
void Disk::replaceOne(const Change& change) {
    if (!change.bytes) {
        naming(change.file, true, [&] {
            refuseIfHostile(change.file);
            std::filesystem::remove(change.file);
        });
        passed(Step::Rename);
        return;
    }
    if (watching()) watching()(change.file, *change.bytes);
    const std::filesystem::path temporary = temporaryOf(change.file);
    try {
        naming(change.file, false, [&] {
            writeTemporary(temporary, *change.bytes);
            failIfAsked(Step::Rename);
            refuseIfHostile(change.file);
            std::filesystem::rename(temporary, change.file);
        });
    } catch (const Refused&) {
        ::unlink(temporary.c_str());
        const std::lock_guard lock(mutex);
        ++failed;
        throw;
    }
    passed(Step::Rename);
    syncFolder(change.file.parent_path());
    const std::lock_guard lock(mutex);
    ++completed;
}

void Disk::replaceTogether(const std::vector<const Change*>& changes) {
    const auto writes = std::ranges::count_if(changes, [](const Change* change) { return change->bytes.has_value(); });
    try {
        std::set<std::filesystem::path> folders;
        for (const Change* change : changes) {
            if (!change->bytes) continue;
            if (watching()) watching()(change->file, *change->bytes);
            naming(change->file, false, [&] {
                // The one rename that a folder just written refuses, which must be known before the commit.
                if (std::filesystem::is_directory(change->file))
                    throw std::system_error(std::make_error_code(std::errc::is_a_directory));
                writeTemporary(temporaryOf(change->file), *change->bytes);
            });
            folders.insert(change->file.parent_path());
        }
        // The new files must be found wherever the record is.
        for (const std::filesystem::path& folder : folders)
            syncFolder(folder);
        naming(commitRecord, false, [&] { commit(changes); });
    } catch (const Refused&) {
        for (const Change* change : changes)
            ::unlink(temporaryOf(change->file).c_str());
        ::unlink(temporaryOf(commitRecord).c_str());
        const std::lock_guard lock(mutex);
        failed += static_cast<int>(writes);
        throw;
    }

    // Committed: from here on each file is put in place, by the next start at the latest.
    std::map<std::filesystem::path, std::string> refusals = place(placementsOf(changes));
    for (const Change* change : changes) {
        const auto refusal = refusals.find(change->file);
        if (refusal == refusals.end()) continue;
        leaveUnplaced(change->file, Unplaced{.bytes = change->bytes, .reason = std::move(refusal->second)});
    }
    settleRecord();
    const std::lock_guard lock(mutex);
    completed += static_cast<int>(writes);
}

void Disk::writeTemporary(const std::filesystem::path& temporary, std::string_view bytes) {
    std::filesystem::create_directories(temporary.parent_path());
    const Descriptor descriptor(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
    require(descriptor.isOpen());

    failIfAsked(Step::Write);
    writeAll(descriptor, bytes);
    passed(Step::Write);

    failIfAsked(Step::Sync);
    if (durable) require(::fsync(descriptor.get()) == 0);
    passed(Step::Sync);
}

Disk::Placements Disk::placementsOf(const std::vector<const Change*>& changes) {
    Placements files;
    for (const Change* change : changes)
        files.emplace(change->file, change->bytes ? Placement::Rename : Placement::Removal);
    return files;
}

/// The record names every file of the change, and those of an earlier one that are not in place yet, which it must
/// not forget.
void Disk::commit(const std::vector<const Change*>& changes) {
    Placements files = placementsOf(changes);
    {
        const std::lock_guard lock(mutex);
        files.insert(recorded.begin(), recorded.end());
    }
    writeRecord(files);
    const std::lock_guard lock(mutex);
    recorded = std::move(files);
}

/// Once the record is in place, the change that it names is made.
void Disk::writeRecord(const Placements& files) {
    engine::Json renames = engine::Json::array();
    engine::Json removals = engine::Json::array();
    for (const auto& [file, placement] : files) {
        const std::string name = file.lexically_relative(commitRecord.parent_path()).string();
        (placement == Placement::Rename ? renames : removals).push(name);
    }
    const engine::Json record =
        engine::Json::object({{"renames", std::move(renames)}, {"removals", std::move(removals)}});
    const std::filesystem::path temporary = temporaryOf(commitRecord);
    writeTemporary(temporary, record.dump());
    failIfAsked(Step::Rename);
    std::filesystem::rename(temporary, commitRecord);
    syncFolder(commitRecord.parent_path());
    passed(Step::Rename);
}

/// Lets the files that the record named go to later changes, once that lasts. Throws where the system refuses.
void Disk::removeRecord() {
    std::filesystem::remove(commitRecord);
    syncFolder(commitRecord.parent_path());
}

/// Puts each file of a committed batch in place, and tries every one whatever the system refuses of the others: the
/// reason for each that it refused. A rename whose new bytes are gone was made before.
std::map<std::filesystem::path, std::string> Disk::place(const Placements& files) {
    std::map<std::filesystem::path, std::string> refusals;
    std::set<std::filesystem::path> folders;
    for (const auto& [file, placement] : files) {
        const std::filesystem::path temporary = temporaryOf(file);
        if (placement == Placement::Rename && !isOnDisk(temporary)) continue;
        try {
            refuseIfHostile(file);
            if (placement == Placement::Rename)
                std::filesystem::rename(temporary, file);
            else
                std::filesystem::remove(file);
        } catch (const std::system_error& error) {
            refusals.emplace(file, error.what());
            continue;
        }
        passed(Step::Rename);
        folders.insert(file.parent_path());
    }
    // The renames must last before the record that would make them again can go.
    for (const std::filesystem::path& folder : folders)
        syncFolder(folder);
    return refusals;
}

/// Before each later change, which may need their files, and as often as it takes.
void Disk::retryUnplaced() {
    Placements files;
    {
        const std::lock_guard lock(mutex);
        files = unplacedAsRecorded();
    }
    const std::map<std::filesystem::path, std::string> refusals = place(files);
    {
        const std::lock_guard lock(mutex);
        for (const auto& [file, placement] : files) {
            if (!refusals.contains(file)) unplaced.erase(file);
        }
    }
    settleRecord();
}

void Disk::leaveUnplaced(const std::filesystem::path& file, Unplaced change) {
    engine::log::error(
        fmt::format("Cannot finish the change of {}, which stays to be finished: {}", file.string(), change.reason));
    const std::lock_guard lock(mutex);
    unplaced.insert_or_assign(file, std::move(change));
}

/// What a start found the batch to make of a file that it could not put in place, from the new bytes beside it.
Disk::Unplaced Disk::unplacedAtStart(const std::filesystem::path& file, Placement placement, std::string reason) const {
    if (placement == Placement::Removal) return Unplaced{.reason = std::move(reason)};
    try {
        return Unplaced{.bytes = readFromDisk(temporaryOf(file)), .reason = std::move(reason)};
    } catch (const FileError& error) {
        return Unplaced{.reason = error.what()};
    }
}

/// Every file left unplaced is one that the record names, and the record says whether it was to go. The caller holds
/// the lock.
bool Disk::isRecordedRemoval(const std::filesystem::path& file) const {
    return recorded.at(file) == Placement::Removal;
}

/// The files left unplaced, each with the step that the record names for it. The caller holds the lock.
Disk::Placements Disk::unplacedAsRecorded() const {
    Placements files;
    for (const auto& [file, change] : unplaced)
        files.emplace(file, recorded.at(file));
    return files;
}

/// The record names only the files that are not in place yet, and goes once there are none. Where the system refuses
/// that, it names more than it must, which keeps those files from later changes until it can.
void Disk::settleRecord() {
    Placements left;
    {
        const std::lock_guard lock(mutex);
        if (recorded.size() == unplaced.size()) return;
        left = unplacedAsRecorded();
    }
    try {
        if (left.empty())
            removeRecord();
        else
            writeRecord(left);
    } catch (const std::exception& error) {
        engine::log::error(fmt::format("The record {} stays as it was: {}", commitRecord.string(), error.what()));
        return;
    }
    const std::lock_guard lock(mutex);
    recorded = std::move(left);
}

/// Makes a rename last. Some file systems refuse; the file is whole either way.
void Disk::syncFolder(const std::filesystem::path& folder) const {
    if (!durable) return;
    const Descriptor descriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (descriptor.isOpen()) ::fsync(descriptor.get());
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

void Disk::refuseToReplace(std::set<std::filesystem::path> files) {
    std::unique_lock lock(mutex);
    awaitIdle(lock);
    hostile = std::move(files);
}

void Disk::refuseIfHostile(const std::filesystem::path& file) {
    const std::lock_guard lock(mutex);
    if (hostile.contains(file)) throw std::system_error(std::make_error_code(std::errc::operation_not_permitted));
}

void Disk::passed(Step step) {
    const std::lock_guard lock(mutex);
    if (step != stoppingStep || stepsUntilStop == 0) return;
    if (--stepsUntilStop > 0) return;
    isStopped = true;
    throw Stopped{};
}

} // namespace platform
