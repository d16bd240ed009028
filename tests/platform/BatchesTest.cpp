#include "platform/files/Disk.h"
#include "support/TemporaryFolder.h"

#include <array>
#include <map>
#include <mutex>
#include <optional>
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

rc::Gen<Handing> handings() {
    const auto change = rc::gen::map(
        rc::gen::tuple(rc::gen::inRange(0, static_cast<int>(names.size())), rc::gen::inRange(0, 5)),
        [](const std::tuple<int, int>& draw) { return Change{std::get<0>(draw), std::get<1>(draw) == 0}; });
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
    const Kill kill = *rc::gen::build<Kill>(
        rc::gen::set(&Kill::step, rc::gen::element(Disk::Step::Write, Disk::Step::Sync, Disk::Step::Rename)),
        rc::gen::set(&Kill::nth, rc::gen::inRange(1, 24)));

    const support::TemporaryFolder folder;
    const Files first{{names[0], "first game"}, {names[1], "first claims"}};
    {
        Disk disk(folder.path() / ".commit", false);
        for (const auto& [name, bytes] : first)
            disk.write(folder.path() / name, bytes);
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

} // namespace
} // namespace platform
