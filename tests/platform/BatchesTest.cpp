#include "platform/files/Disk.h"
#include "support/TemporaryFolder.h"

#include <array>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <rapidcheck/gtest.h>

namespace platform {
namespace {

/// Two files in the saves' folder and one beside it, as the game's own and the platform's lie.
const std::array<std::filesystem::path, 3> names{"saves/Game.dat", "saves/Claims.dat", "preferences.json"};

/// What each file holds; a missing file has no entry.
using Files = std::map<std::filesystem::path, std::string>;

/// A new value for one file, or its removal.
struct Change {
    int file = 0;
    bool isRemoval = false;
};

/// What the game hands over in one go. A batch's waiting write, if any, is its change at `awaitedAt`.
struct Handing {
    enum class How { Later, Awaited, Batch, Pause };
    How how = How::Later;
    std::vector<Change> changes;
    std::optional<std::size_t> awaitedAt;
};

/// A kill right after the nth step of a kind.
struct Kill {
    Disk::Step step = Disk::Step::Write;
    int nth = 1;
};

/// One change in five is a removal.
rc::Gen<Change> changes() {
    return rc::gen::map(
        rc::gen::tuple(rc::gen::inRange(0, static_cast<int>(names.size())), rc::gen::inRange(0, 5)),
        [](const std::tuple<int, int>& draw) { return Change{std::get<0>(draw), std::get<1>(draw) == 0}; });
}

rc::Gen<Handing> handings() {
    const auto change = changes();
    const auto how =
        rc::gen::element(Handing::How::Later, Handing::How::Awaited, Handing::How::Batch, Handing::How::Pause);
    // A batch of three changes waits for the disk at one of them, or at none (the fourth).
    const auto drawn = rc::gen::tuple(how, rc::gen::container<std::vector<Change>>(3, change), rc::gen::inRange(0, 4));
    return rc::gen::map(drawn, [](const std::tuple<Handing::How, std::vector<Change>, int>& draw) {
        auto [how, changes, awaitedAt] = draw;
        Handing handing{.how = how, .changes = std::move(changes)};
        if (how == Handing::How::Batch && awaitedAt < 3) handing.awaitedAt = awaitedAt;
        if (how != Handing::How::Batch) handing.changes.resize(how == Handing::How::Pause ? 0 : 1);
        return handing;
    });
}

/// The plain model: the files after each whole handing, and inside a batch after the part that a waiting write took
/// along.
std::vector<Files> statesAfter(const Files& first, const std::vector<Handing>& handings) {
    std::vector<Files> states{first};
    Files files = first;
    for (std::size_t number = 0; number < handings.size(); ++number) {
        const Handing& handing = handings[number];
        for (std::size_t position = 0; position < handing.changes.size(); ++position) {
            const Change& change = handing.changes[position];
            const std::filesystem::path& name = names.at(change.file);
            if (change.isRemoval)
                files.erase(name);
            else
                files[name] = "handing " + std::to_string(number) + " change " + std::to_string(position);
            if (handing.awaitedAt == position) states.push_back(files);
        }
        states.push_back(files);
    }
    return states;
}

void handOver(Disk& disk, const std::filesystem::path& folder, const std::vector<Handing>& handings) {
    for (std::size_t number = 0; number < handings.size(); ++number) {
        const Handing& handing = handings[number];
        if (handing.how == Handing::How::Pause) disk.awaitAll();

        std::optional<Disk::Batch> batch;
        if (handing.how == Handing::How::Batch) batch.emplace(disk);
        for (std::size_t position = 0; position < handing.changes.size(); ++position) {
            const Change& change = handing.changes[position];
            const std::filesystem::path file = folder / names.at(change.file);
            const bool isAwaited = handing.how == Handing::How::Awaited || handing.awaitedAt == position;
            const std::string bytes = "handing " + std::to_string(number) + " change " + std::to_string(position);
            if (change.isRemoval && isAwaited)
                disk.remove(file);
            else if (change.isRemoval)
                disk.removeLater(file, {});
            else if (isAwaited)
                disk.write(file, bytes);
            else
                disk.writeLater(file, bytes, {});
        }
    }
}

/// What a start finds, once it has finished what the last run left.
Files filesOnStart(const std::filesystem::path& folder) {
    Disk disk(folder / ".commit", false);
    disk.finishCommittedBatch();
    Files files;
    for (const std::filesystem::path& name : names) {
        if (const std::optional<std::string> bytes = disk.read(folder / name)) files[name] = *bytes;
    }
    return files;
}

std::string describe(const Files& files) {
    std::string text;
    for (const auto& [name, bytes] : files)
        text += name.string() + "=" + bytes + "; ";
    return text;
}

// The disk's promise: killed at any point, the next start finds the files as they were after some whole prefix of
// what was handed over, never a mix; and without a kill, as after all of it.
RC_GTEST_PROP(Batches, AKillAtAnyStepLeavesTheFilesAsAfterAWholePrefixOfTheHandings, ()) {
    // Numbers drawn in a range grow with the test's size, and so do these sequences.
    const int count = *rc::gen::inRange(1, 13);
    const auto handed = *rc::gen::container<std::vector<Handing>>(count, handings());
    const bool isKilled = *rc::gen::weightedElement<bool>({{4, true}, {1, false}});
    const bool isEachAlone = *rc::gen::arbitrary<bool>();
    const Kill kill = *rc::gen::build<Kill>(
        rc::gen::set(&Kill::step, rc::gen::element(Disk::Step::Write, Disk::Step::Sync, Disk::Step::Rename)),
        rc::gen::set(&Kill::nth, rc::gen::inRange(1, 24)));

    const support::TemporaryFolder folder;
    const Files first{{names[0], "first game"}, {names[1], "first claims"}};
    {
        Disk disk(folder.path() / ".commit", false);
        for (const auto& [name, bytes] : first)
            disk.write(folder.path() / name, bytes);
        disk.bringEachInItsOwnStep(isEachAlone);
        if (isKilled) disk.stopAfter(kill.step, kill.nth);
        handOver(disk, folder.path(), handed);
    }
    const Files found = filesOnStart(folder.path());

    const std::vector<Files> states = statesAfter(first, handed);
    if (!isKilled) {
        RC_ASSERT(found == states.back());
        return;
    }
    RC_LOG() << "found " << describe(found) << "\n";
    RC_ASSERT(std::ranges::find(states, found) != states.end());
}

// With each write brought in a step of its own, a kill after the nth rename finds the first n writes made, a later
// write of the same file no longer taking the place of one that waits.
TEST(Batches, EachWriteInItsOwnStepIsACommitOfItsOwn) {
    const std::vector<std::pair<std::filesystem::path, std::string>> writes{
        {names[0], "game 1"}, {names[1], "claims 1"}, {names[0], "game 2"}};
    for (std::size_t nth = 1; nth <= writes.size(); ++nth) {
        const support::TemporaryFolder folder;
        {
            Disk disk(folder.path() / ".commit", false);
            disk.bringEachInItsOwnStep(true);
            disk.stopAfter(Disk::Step::Rename, static_cast<int>(nth));
            for (const auto& [name, bytes] : writes)
                disk.writeLater(folder.path() / name, bytes, {});
        }
        Files made;
        for (std::size_t write = 0; write < nth; ++write)
            made[writes[write].first] = writes[write].second;
        EXPECT_EQ(describe(filesOnStart(folder.path())), describe(made)) << "killed after rename " << nth;
    }
}

// A batch that the disk refuses leaves every file as it was, tells each of its writes, and leaves no record behind.
TEST(Batches, ARefusedBatchChangesNoFileAndTellsEachWrite) {
    const support::TemporaryFolder folder;
    const std::filesystem::path game = folder.path() / names[0];
    const std::filesystem::path claims = folder.path() / names[1];
    for (const Disk::Step step : {Disk::Step::Write, Disk::Step::Sync, Disk::Step::Rename}) {
        for (int nth = 1; nth <= 3; ++nth) {
            Disk disk(folder.path() / ".commit", false);
            disk.write(game, "old game");
            disk.write(claims, "old claims");
            disk.failAt(step, nth);
            std::vector<std::string> told;
            const auto tell = [&told](const Disk::Failure& failure) { told.push_back(failure.file.filename()); };
            {
                const Disk::Batch batch(disk);
                disk.writeLater(game, "new game", tell);
                disk.writeLater(claims, "new claims", tell);
            }
            disk.flush();
            // The third rename is the game's own, after the commit, which never fails.
            const bool fails = step != Disk::Step::Rename || nth == 1;
            EXPECT_EQ(told.size(), fails ? 2U : 0U) << nth;
            EXPECT_EQ(folder.read(names[0]), fails ? "old game" : "new game");
            EXPECT_EQ(folder.read(names[1]), fails ? "old claims" : "new claims");
            EXPECT_FALSE(std::filesystem::exists(folder.path() / ".commit"));
            EXPECT_FALSE(std::filesystem::exists(folder.path() / "saves/.Game.dat.new"));
        }
    }
}

// Writes that wait together go to the disk in one step; a file that the system refuses there, a folder in its place,
// costs only the write or batch that holds it.
TEST(Batches, AFileThatTheDiskRefusesCostsOnlyTheBatchThatHoldsIt) {
    const support::TemporaryFolder folder;
    folder.write("saves/Broken.dat/inside", "a folder where the file should be");
    Disk disk(folder.path() / ".commit", false);
    // The writer holds on to the first file until the others wait behind it.
    std::mutex handing;
    std::unique_lock allHanded(handing);
    Disk::watchWrites([&handing](const std::filesystem::path& file, std::string_view) {
        if (file.filename() == "First.dat") const std::lock_guard wait(handing);
    });
    disk.writeLater(folder.path() / "saves/First.dat", "first", {});

    std::vector<std::string> told;
    const auto tell = [&told](const Disk::Failure& failure) { told.push_back(failure.file.filename()); };
    disk.writeLater(folder.path() / names[0], "new game", tell);
    {
        const Disk::Batch batch(disk);
        disk.writeLater(folder.path() / "saves/Broken.dat", "broken", tell);
        disk.writeLater(folder.path() / "saves/Shop.dat", "new shop", tell);
    }
    disk.writeLater(folder.path() / names[1], "new claims", tell);
    allHanded.unlock();
    disk.flush();
    Disk::watchWrites({});

    EXPECT_EQ(told, (std::vector<std::string>{"Broken.dat", "Shop.dat"}));
    EXPECT_EQ(folder.read(names[0]), "new game");
    EXPECT_EQ(folder.read(names[1]), "new claims");
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "saves/Shop.dat"));
}

// Killed once the batch is committed, and the data folder moved before the next start: that start finishes it. A record
// that names a file outside its folder moves nothing.
TEST(Batches, AStartFinishesACommittedBatchWhereverTheFolderWentAndNothingOutsideIt) {
    const support::TemporaryFolder folder;
    const std::filesystem::path before = folder.path() / "before";
    {
        Disk disk(before / ".commit", false);
        disk.write(before / names[0], "old game");
        disk.stopAfter(Disk::Step::Rename, 1);
        const Disk::Batch batch(disk);
        disk.writeLater(before / names[0], "new game", {});
        disk.writeLater(before / names[1], "new claims", {});
    }
    std::filesystem::rename(before, folder.path() / "after");
    EXPECT_EQ(filesOnStart(folder.path() / "after"), (Files{{names[0], "new game"}, {names[1], "new claims"}}));

    folder.write("inside/.commit", R"({"renames":["../outside"],"removals":["../kept"]})");
    folder.write(".outside.new", "stranger");
    folder.write("kept", "kept");
    filesOnStart(folder.path() / "inside");
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "outside"));
    EXPECT_EQ(folder.read("kept"), "kept");
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "inside/.commit"));
}

/// What the game hands over in one go in a run where refusals come after the commit: one batch, of which the last
/// change may wait for the disk.
struct Handed {
    std::vector<Change> changes;
    bool isAwaited = false;
};

/// One run of the game from its start to its end or a kill: the files that the system refuses to replace, until the
/// handing before which it stops if it does, and what the game hands over.
struct Run {
    std::set<int> hostile;
    std::optional<std::size_t> liftedAt;
    std::optional<Kill> kill;
    std::vector<Handed> handed;
};

/// Drawn inside a property. The sizes grow with the test's size, as the numbers drawn in a range do.
Run drawRun() {
    Run run;
    run.hostile = *rc::gen::weightedElement<std::set<int>>(
        {{3, {}}, {1, {0}}, {1, {1}}, {1, {2}}, {1, {0, 1}}, {1, {0, 2}}, {1, {1, 2}}, {1, {0, 1, 2}}});
    if (*rc::gen::arbitrary<bool>()) {
        run.kill = *rc::gen::build<Kill>(
            rc::gen::set(&Kill::step, rc::gen::element(Disk::Step::Write, Disk::Step::Sync, Disk::Step::Rename)),
            rc::gen::set(&Kill::nth, rc::gen::inRange(1, 16)));
    }
    const int count = *rc::gen::inRange(0, 7);
    for (int handing = 0; handing < count; ++handing) {
        const int length = *rc::gen::inRange(1, 4);
        run.handed.push_back(Handed{.changes = *rc::gen::container<std::vector<Change>>(length, changes()),
                                    .isAwaited = *rc::gen::arbitrary<bool>()});
    }
    if (!run.hostile.empty() && count > 0 && *rc::gen::arbitrary<bool>())
        run.liftedAt = *rc::gen::inRange<std::size_t>(0, count);
    return run;
}

std::string bytesOf(std::size_t run, std::size_t handing, std::size_t change) {
    return "run " + std::to_string(run) + " handing " + std::to_string(handing) + " change " + std::to_string(change);
}

Files after(Files files, const Handed& handed, std::size_t run, std::size_t handing) {
    for (std::size_t position = 0; position < handed.changes.size(); ++position) {
        const Change& change = handed.changes[position];
        if (change.isRemoval)
            files.erase(names.at(change.file));
        else
            files[names.at(change.file)] = bytesOf(run, handing, position);
    }
    return files;
}

/// Hands the batch over, and tells whether the disk refused it.
bool isRefused(Disk& disk, const std::filesystem::path& folder, const Handed& handed, std::size_t run,
               std::size_t handing) {
    bool refused = false;
    const auto tell = [&refused](const Disk::Failure&) { refused = true; };
    try {
        const Disk::Batch batch(disk);
        for (std::size_t position = 0; position < handed.changes.size(); ++position) {
            const Change& change = handed.changes[position];
            const std::filesystem::path file = folder / names.at(change.file);
            const bool isAwaited = handed.isAwaited && position + 1 == handed.changes.size();
            if (change.isRemoval && isAwaited)
                disk.remove(file);
            else if (change.isRemoval)
                disk.removeLater(file, tell);
            else if (isAwaited)
                disk.write(file, bytesOf(run, handing, position));
            else
                disk.writeLater(file, bytesOf(run, handing, position), tell);
        }
    } catch (const FileError&) {
        refused = true;
    }
    disk.flush();
    return refused;
}

Files readThrough(const Disk& disk, const std::filesystem::path& folder) {
    Files files;
    for (const std::filesystem::path& name : names) {
        if (const std::optional<std::string> bytes = disk.read(folder / name)) files[name] = *bytes;
    }
    return files;
}

/// What the folder itself holds, past the disk.
Files placed(const support::TemporaryFolder& folder) {
    Files files;
    for (const std::filesystem::path& name : names) {
        if (std::filesystem::is_regular_file(folder.path() / name)) files[name] = folder.read(name);
    }
    return files;
}

// The promise of a committed batch: every start finds each file as the last committed batch that holds it left it, or
// as before it where that batch was never committed, whatever renames and removals the system refuses after the commit
// and however often the game is killed or started again; a later batch is refused only while the system refuses one of
// its files, even where it stopped refusing in the middle of a run; and a start that the system lets finish it leaves
// nothing of it half done on the disk.
RC_GTEST_PROP(Batches, EveryStartFindsEachFileAsTheLastCommittedBatchThatHoldsItLeftIt, ()) {
    std::vector<Run> played(*rc::gen::inRange(1, 5));
    for (Run& run : played)
        run = drawRun();
    // The last start meets no obstacle.
    played.push_back(Run{});

    const support::TemporaryFolder folder;
    Files files{{names[0], "first game"}, {names[1], "first claims"}};
    {
        Disk disk(folder.path() / ".commit", false);
        for (const auto& [name, bytes] : files)
            disk.write(folder.path() / name, bytes);
    }
    // What a start may find: the files before the batch that a kill cut short, or after it.
    std::vector<Files> possible{files};
    for (std::size_t number = 0; number < played.size(); ++number) {
        const Run& run = played[number];
        std::set<std::filesystem::path> hostile;
        RC_LOG() << "run " << number << ", refusing";
        for (const int file : run.hostile) {
            hostile.insert(folder.path() / names.at(file));
            RC_LOG() << " " << names.at(file);
        }
        if (run.kill) RC_LOG() << ", killed after step " << static_cast<int>(run.kill->step) << " " << run.kill->nth;
        RC_LOG() << "\n";

        Disk disk(folder.path() / ".commit", false);
        disk.refuseToReplace(hostile);
        if (run.kill) disk.stopAfter(run.kill->step, run.kill->nth);
        disk.finishCommittedBatch();
        // Killed in the start's own recovery, which the next start takes up.
        if (disk.hasStopped()) continue;

        files = readThrough(disk, folder.path());
        RC_LOG() << "  found " << describe(files) << "\n";
        RC_ASSERT(std::ranges::find(possible, files) != possible.end());
        const Files onTheDisk = placed(folder);
        for (const std::filesystem::path& name : names) {
            if (!hostile.contains(folder.path() / name)) RC_ASSERT(onTheDisk.contains(name) == files.contains(name));
            if (!hostile.contains(folder.path() / name) && files.contains(name))
                RC_ASSERT(onTheDisk.at(name) == files.at(name));
        }
        if (!std::filesystem::exists(folder.path() / ".commit")) RC_ASSERT(onTheDisk == files);

        possible = {files};
        for (std::size_t handing = 0; handing < run.handed.size(); ++handing) {
            const Handed& handed = run.handed[handing];
            if (run.liftedAt == handing) {
                RC_LOG() << "  the system refuses nothing more\n";
                disk.refuseToReplace({});
                hostile.clear();
            }
            const bool refused = isRefused(disk, folder.path(), handed, number, handing);
            if (disk.hasStopped()) {
                possible.push_back(after(files, handed, number, handing));
                break;
            }
            const bool holdsHostile = std::ranges::any_of(handed.changes, [&](const Change& change) {
                return hostile.contains(folder.path() / names.at(change.file));
            });
            RC_LOG() << "  handing " << handing << ":";
            for (const Change& change : handed.changes)
                RC_LOG() << (change.isRemoval ? " remove " : " write ") << names.at(change.file);
            RC_LOG() << (handed.isAwaited ? ", the last awaited" : "") << (refused ? ", refused" : "") << "\n";
            RC_ASSERT(!refused || holdsHostile);
            if (!refused) files = after(files, handed, number, handing);
            RC_ASSERT(readThrough(disk, folder.path()) == files);
            possible = {files};
        }
    }
    RC_ASSERT(!std::filesystem::exists(folder.path() / ".commit"));
}

// A save's folder where the file should be: a batch that removes it is committed, the game reads it as gone and the
// disk keeps the record, a later change of the file is refused, and once the folder is gone, the next start finishes
// the batch.
TEST(Batches, AFolderInTheWayOfACommittedRemovalKeepsTheRecordUntilItIsGone) {
    const support::TemporaryFolder folder;
    const std::filesystem::path game = folder.path() / names[0];
    const std::filesystem::path claims = folder.path() / names[1];
    folder.write("saves/Claims.dat/inside", "a folder where the file should be");
    {
        Disk disk(folder.path() / ".commit", false);
        disk.write(game, "old game");
        {
            const Disk::Batch batch(disk);
            disk.writeLater(game, "new game", {});
            disk.removeLater(claims, {});
        }
        disk.flush();
        EXPECT_EQ(disk.read(game), "new game");
        EXPECT_FALSE(disk.exists(claims));
        EXPECT_TRUE(std::filesystem::exists(folder.path() / ".commit"));

        std::vector<std::string> told;
        const auto tell = [&told](const Disk::Failure& failure) { told.push_back(failure.file.filename()); };
        {
            const Disk::Batch batch(disk);
            disk.writeLater(claims, "new claims", tell);
            disk.writeLater(game, "newer game", tell);
        }
        disk.flush();
        EXPECT_EQ(told, (std::vector<std::string>{"Claims.dat", "Game.dat"}));
        EXPECT_EQ(disk.read(game), "new game");
        EXPECT_FALSE(disk.exists(claims));
    }
    EXPECT_EQ(filesOnStart(folder.path()), (Files{{names[0], "new game"}}));
    EXPECT_TRUE(std::filesystem::exists(folder.path() / ".commit"));

    std::filesystem::remove_all(claims);
    EXPECT_EQ(filesOnStart(folder.path()), (Files{{names[0], "new game"}}));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / ".commit"));
}

// The disk has no room to shorten the record of a batch whose removal it made and whose rename the system refused,
// neither after the batch nor as it tries again before the next change, so the record still names the removed file: a
// later write of that file holds at the next start if the disk took it, and is gone there only if the disk refused it.
TEST(Batches, AWriteOfAFileThatTheRecordStillNamesHoldsAtTheNextStartIfTheDiskTookIt) {
    const support::TemporaryFolder folder;
    const std::filesystem::path game = folder.path() / names[0];
    const std::filesystem::path claims = folder.path() / names[1];
    bool isTaken = true;
    {
        Disk disk(folder.path() / ".commit", false);
        disk.write(game, "old game");
        disk.refuseToReplace({claims});
        // The new claims, the record, and then the shorter record.
        disk.failAt(Disk::Step::Write, 3);
        {
            const Disk::Batch batch(disk);
            disk.removeLater(game, {});
            disk.writeLater(claims, "new claims", {});
        }
        disk.flush();
        ASSERT_FALSE(disk.exists(game));
        ASSERT_NE(folder.read(".commit").find("Game.dat"), std::string::npos) << "the record was shortened";
        disk.failAt(Disk::Step::Write, 1);
        try {
            disk.write(game, "newer game");
        } catch (const FileError&) {
            isTaken = false;
        }
    }
    const Files found = filesOnStart(folder.path());
    EXPECT_EQ(found.contains(names[0]), isTaken) << describe(found);
    EXPECT_EQ(found.at(names[1]), "new claims");
}

} // namespace
} // namespace platform
