/*
 * Exercises the data folder, its saves, the preferences and the settings file on a real temporary
 * directory. A test arms a fault on the disk (a failing step, a full disk, a stop after a step),
 * makes the change, and compares what the saves answer with the raw files underneath. Writes
 * handed over for later report a failure on a frame or a flush and not while the disk works, so
 * the order of waiting, framing and checking matters. A restart drops the services and builds new
 * ones on the same directory, which tells what reached the disk from what was held in memory.
 */
#include "PlatformTest.h"
#include "platform/Setting.h"
#include "platform/files/DataFolder.h"
#include "platform/files/Preferences.h"

#include <cstdlib>
#include <optional>

#include <pwd.h>
#include <unistd.h>

#include <gmock/gmock.h>

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using testing::ThrowsMessage;
using FilesTest = PlatformTest;

TEST_F(FilesTest, AWriteThatFailsAtAnyStepLeavesTheOldFileAndNoLitter) {
    saves().write("Game.dat", "old");
    for (const Disk::Step step : {Disk::Step::Write, Disk::Step::Sync, Disk::Step::Rename}) {
        // An armed failure is used up by the write it hits, so it is armed anew for each step.
        // Three rounds therefore add up to the three failed writes counted below.
        dataFolder().disk().failAt(step);
        EXPECT_THROW(saves().write("Game.dat", "new"), FileError);
        EXPECT_EQ(saves().read("Game.dat"), "old");
        // The default iterator marks the end, so the distance is the number of entries in the
        // folder. A second entry would be something the failed write left beside the old file.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(saves().path()), {}), 1);
    }
    EXPECT_EQ(dataFolder().disk().failedWrites(), 3);
}

TEST_F(FilesTest, UnchangedBytesAreNotWrittenAgain) {
    // The 2 picks the second write that reaches the disk. The first "one" is number 1, the
    // repeated "one" must not count, and "two" is number 2 and throws. Had the repeat been
    // written, it would have thrown instead and failed the test there.
    dataFolder().disk().failAt(Disk::Step::Write, 2);
    saves().write("Game.dat", "one");
    saves().write("Game.dat", "one");
    EXPECT_THROW(saves().write("Game.dat", "two"), FileError);
}

TEST_F(FilesTest, AWriteHandedOverIsReadBackAtOnceAndOnTheDiskAfterAQuit) {
    saves().writeLater("Game.dat", "one", {});
    saves().writeLater("Game.dat", "two", {});
    EXPECT_EQ(saves().read("Game.dat"), "two");
    EXPECT_TRUE(saves().exists("Game.dat"));
    // No frame or flush runs before this, so shutting the services down has to carry the pending
    // bytes to the disk by itself.
    restart();
    EXPECT_EQ(saves().read("Game.dat"), "two");
}

TEST_F(FilesTest, AFailedWriteHandedOverIsToldOnTheNextFrameAsTheLatestOrNot) {
    saves().write("Game.dat", "old");
    std::vector<std::pair<std::string, bool>> told;
    const auto tell = [&told](const Disk::Failure& failure) { told.emplace_back(failure.bytes, failure.isLatest); };

    dataFolder().disk().failAt(Disk::Step::Sync);
    saves().writeLater("Game.dat", "new", tell);
    // Waits until the disk has tried and failed, but does not call the listener: the list is still
    // empty afterwards, and it takes the frame below to fill it.
    dataFolder().disk().awaitAll();
    // Until the game has heard, what it handed over is what it reads.
    EXPECT_EQ(saves().read("Game.dat"), "new");
    EXPECT_THAT(told, IsEmpty());
    frame();
    // Nothing newer was handed over for the file, so the failure counts as the latest. Once it is
    // told, reads fall back from "new" to the "old" still on the disk.
    EXPECT_THAT(told, ElementsAre(Pair("new", true)));
    EXPECT_EQ(saves().read("Game.dat"), "old");

    dataFolder().disk().failAt(Disk::Step::Write);
    saves().writeLater("Game.dat", "newer", tell);
    dataFolder().disk().awaitAll();
    // Handed over after "newer" has failed but before anyone was told. The failure is then
    // reported with isLatest false, and reads stay at "newest" instead of falling back to "old".
    saves().writeLater("Game.dat", "newest", tell);
    // A flush delivers the waiting failure too, with no frame in between.
    dataFolder().disk().flush();
    EXPECT_THAT(told, ElementsAre(Pair("new", true), Pair("newer", false)));
    EXPECT_EQ(saves().read("Game.dat"), "newest");
}

TEST_F(FilesTest, AListenerOfAFailedWriteThatThrowsIsAFaultAndSparesTheOthers) {
    std::vector<std::string> told;
    const auto tell = [&told](const Disk::Failure& failure) { told.push_back(failure.file.filename().string()); };
    const auto throwing = [](const Disk::Failure&) { throw std::runtime_error("gone"); };

    // A full disk fails both writes, so both listeners are due in the same frame and the one that
    // throws comes first.
    dataFolder().disk().setFull(true);
    saves().writeLater("First.dat", "one", throwing);
    saves().writeLater("Second.dat", "two", tell);
    dataFolder().disk().awaitAll();
    frame();
    EXPECT_THAT(told, ElementsAre("Second.dat"));
    EXPECT_EQ(engine::faults().size(), 1);
    // The fixture expects no faults when it is torn down, so a fault provoked on purpose has to be
    // cleared here.
    engine::clearFaults();
}

TEST_F(FilesTest, NamesCannotLeaveTheFolder) {
    // The absolute path matters because joining it to a folder with std::filesystem drops the
    // folder. The name ".lock" would stay inside, and is refused all the same.
    for (const char* name : {"", "..", "../settings.json", "/etc/hostname", ".lock"}) {
        EXPECT_THROW(saves().write(name, "x"), FileError) << name;
        EXPECT_THROW(saves().read(name), FileError) << name;
    }
}

TEST_F(FilesTest, AFileThatCannotBeReadIsNotTakenForAMissingOne) {
    // A directory under the file's name exists but cannot be read as a file, and that holds for
    // root too, whom permission bits would not stop. It must throw, while a name with nothing
    // behind it gives an empty optional.
    std::filesystem::create_directory(saves().pathOf("Game.dat"));
    EXPECT_THROW(saves().read("Game.dat"), FileError);
    EXPECT_EQ(saves().read("Other.dat"), std::nullopt);
}

TEST_F(FilesTest, EveryDifferentDamagedFileIsKeptOnce) {
    // Three damaged files with two different contents. The repeated "first" matches the copy
    // already kept, so "second" gets the suffix .2 and no .3 appears.
    for (const char* bytes : {"first", "first", "second"}) {
        saves().write("Game.dat", bytes);
        saves().keepDamaged("Game.dat");
    }
    EXPECT_EQ(folder.read("damaged/Game.dat"), "first");
    EXPECT_EQ(folder.read("damaged/Game.dat.2"), "second");
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "damaged/Game.dat.3"));
    EXPECT_TRUE(dataFolder().hasMetDamage());
}

TEST_F(FilesTest, ADamagedFileIsNotReplacedUntilItIsCopied) {
    saves().write("Game.dat", "broken");
    // A plain file under this name keeps the folder for copies from being made, so the copy fails.
    // keepDamaged does not throw over it; the refusal comes with the next change.
    folder.write("damaged", "a file where the folder should be");
    saves().keepDamaged("Game.dat");
    // The save is still the one copy of the damaged bytes, and either replacing or removing it
    // would lose them.
    EXPECT_THROW(saves().write("Game.dat", "defaults"), FileError);
    EXPECT_THROW(saves().removeAll(), FileError);

    std::filesystem::remove(folder.path() / "damaged");
    // With the way clear, the write first makes the copy that is still owed and then replaces the
    // file.
    saves().write("Game.dat", "defaults");
    EXPECT_EQ(folder.read("damaged/Game.dat"), "broken");
}

TEST_F(FilesTest, ALockedOrUnwritableFolderIsRefused) {
    // The fixture's services hold this folder already, so a second owner is turned away even
    // within the same process.
    EXPECT_THAT([&] { DataFolder second(folder.path()); }, ThrowsMessage<FileError>(HasSubstr("Another copy")));
    // Nothing can be created under /proc, not even by root, so this fails whoever runs the tests.
    EXPECT_THAT([] { DataFolder nowhere("/proc/corvado"); }, ThrowsMessage<FileError>(HasSubstr("Cannot write")));
}

/// Sets or unsets environment variables for as long as it lives, and then puts them back.
class Environment {
public:
    // A null value unsets the variable, which is a different case from setting it to an empty
    // string.
    void set(const char* name, const char* value) {
        const char* before = std::getenv(name);
        // The old value is copied before the change, since setenv may invalidate the pointer that
        // getenv returned. An empty optional records that the variable was not set.
        saved.emplace_back(name, before ? std::optional<std::string>(before) : std::nullopt);
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }

    ~Environment() {
        // Goes backwards so that, for a name set twice, the oldest value is put back last and
        // stays.
        for (auto each = saved.rbegin(); each != saved.rend(); ++each) {
            if (each->second)
                ::setenv(each->first.c_str(), each->second->c_str(), 1);
            else
                ::unsetenv(each->first.c_str());
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};

TEST(DataFolderPlace, ComesFromAnAbsoluteXdgDataHomeOrTheHomeFolderAndNeverFromTheCurrentOne) {
    // The home expected where HOME is unset, empty or relative. It is copied into a string at
    // once, as getpwuid may reuse its buffer on a later call.
    const std::string ownHome = ::getpwuid(::getuid())->pw_dir;
    const struct {
        const char* dataHome;
        const char* home;
        std::string folder;
    } cases[] = {
        {"/srv/data", "/home/ada", "/srv/data/corvado"},
        {"", "/home/ada", "/home/ada/.local/share/corvado"},
        {nullptr, "/home/ada", "/home/ada/.local/share/corvado"},
        {"data", "/home/ada", "/home/ada/.local/share/corvado"},
        {"./data", nullptr, ownHome + "/.local/share/corvado"},
        {nullptr, "", ownHome + "/.local/share/corvado"},
        {nullptr, "ada", ownHome + "/.local/share/corvado"},
    };
    // With XDG_DATA_HOME "data" and HOME "/home/ada", the relative path is passed over and the
    // place is /home/ada/.local/share/corvado. The environment is restored at the end of each
    // round, so no case sees the values of the one before.
    for (const auto& [dataHome, home, place] : cases) {
        Environment environment;
        environment.set("XDG_DATA_HOME", dataHome);
        environment.set("HOME", home);
        EXPECT_EQ(DataFolder::defaultLocation(), place)
            << "XDG_DATA_HOME " << (dataHome ? dataHome : "unset") << ", HOME " << (home ? home : "unset");
    }
    EXPECT_THAT([] { DataFolder none(""); }, ThrowsMessage<FileError>(HasSubstr("no home folder")));
}

TEST_F(FilesTest, PreferencesOutliveANewGameAndARestart) {
    preferences().setInt("FirstStart", 3);
    preferences().setFloat("Volume", 0.1f);
    preferences().setString("userid", "42");
    preferences().setInt("Gone", 1);
    preferences().deleteKey("Gone");
    saves().write("Game.dat", "x");
    // The preferences do not show among the saves, and removing all saves leaves them alone.
    EXPECT_THAT(saves().list(), ElementsAre("Game.dat"));
    saves().removeAll();
    restart();

    EXPECT_THAT(saves().list(), ElementsAre());
    EXPECT_EQ(preferences().getInt("FirstStart"), 3);
    // Compared exactly on purpose: the float has to come back from its stored form as the same
    // value.
    EXPECT_EQ(preferences().getFloat("Volume"), 0.1f);
    EXPECT_EQ(preferences().getString("userid"), "42");
    // The key holds a string, so asking for an integer gives the fallback and not the 42 in its
    // text.
    EXPECT_EQ(preferences().getInt("userid", -1), -1);
    EXPECT_FALSE(preferences().hasKey("Gone"));
}

// Killed once a batch was committed, and a folder put where one of its files should be: the start puts the other file
// in place and reads that one as the batch left it, keeps the record, refuses a reset that would leave the file to the
// batch, and the next change once the folder is gone finishes it first.
TEST_F(FilesTest, AStartKeepsACommittedBatchThatAFolderStandsInTheWayOfUntilItIsGone) {
    saves().write("Claims.dat", "old claims");
    // From the first rename of the batch on, nothing more reaches the disk, as if the process had
    // been killed at that point.
    dataFolder().disk().stopAfter(Disk::Step::Rename, 1);
    {
        // The batch ends when this object is destroyed, so the two writes go to the disk together
        // at the closing brace.
        const Disk::Batch batch(dataFolder().disk());
        saves().writeLater("Game.dat", "new game", {});
        saves().writeLater("Claims.dat", "new claims", {});
    }
    ASSERT_TRUE(dataFolder().disk().hasStopped());
    std::filesystem::remove(saves().pathOf("Claims.dat"));
    // This makes Claims.dat a directory with something in it, which renaming a file onto it cannot
    // replace.
    folder.write("saves/Claims.dat/inside", "in the way");
    const std::filesystem::path record = folder.path() / DataFolder::commitRecord;

    restart();
    EXPECT_EQ(folder.read("saves/Game.dat"), "new game");
    // Read through the saves, since the path itself is a directory now: the content comes from the
    // batch.
    EXPECT_EQ(saves().read("Claims.dat"), "new claims");
    EXPECT_TRUE(std::filesystem::exists(record));
    EXPECT_THAT(saves().list(), ElementsAre("Claims.dat", "Game.dat"));
    EXPECT_THROW(saves().removeAll(), FileError);
    EXPECT_EQ(saves().read("Game.dat"), "new game");

    std::filesystem::remove_all(saves().pathOf("Claims.dat"));
    // Any change would do to finish the old batch. This one goes to a file of that batch, which
    // shows that the batch's "new game" does not end up over the newer bytes.
    saves().write("Game.dat", "newer game");
    EXPECT_EQ(folder.read("saves/Claims.dat"), "new claims");
    EXPECT_EQ(folder.read("saves/Game.dat"), "newer game");
    // A start puts the files of a recorded batch in place, so a record left behind could bring
    // "new game" back.
    EXPECT_FALSE(std::filesystem::exists(record));
}

TEST_F(FilesTest, PreferencesSaveThemselvesAboutOnceASecondAndAfterAFailure) {
    // Each frame ends with the disk done, as it would be in a frame of the game's own length.
    const auto frameOnDisk = [this] {
        frame();
        dataFolder().disk().awaitAll();
    };
    // A hundred frames of 1/60 second are about 1.7 seconds, with a change in each. Saving about
    // once a second makes that 2 writes, where saving on every change would make 100.
    for (int count = 0; count < 100; ++count) {
        preferences().setInt("Count", count);
        frameOnDisk();
    }
    EXPECT_EQ(dataFolder().disk().completedWrites(), 2);

    dataFolder().disk().failAt(Disk::Step::Rename);
    // The 32 seconds are simulated and leave room for a retry. One failed write shows that a
    // change was still unsaved after the loop, and the 99 in the file shows that the retry went
    // through without a further change.
    for (double waited = 0; waited < 32; waited += frameSeconds)
        frameOnDisk();
    EXPECT_EQ(dataFolder().disk().failedWrites(), 1);
    EXPECT_THAT(folder.read("preferences.json"), HasSubstr("99"));
}

TEST_F(FilesTest, BrokenPreferencesAreKeptAndTheGameStarts) {
    // JSON cut off in the middle of a string. The start goes on with no preferences, and the copy
    // has to hold these very bytes.
    folder.write("preferences.json", R"({"userid": "4)");
    restart();
    EXPECT_FALSE(preferences().hasKey("userid"));
    EXPECT_EQ(folder.read("damaged/preferences.json"), R"({"userid": "4)");
}

TEST_F(FilesTest, APlatformFilePastTheLargestThatIsWrittenIsKeptAsDamagedUnread) {
    // Valid, and far larger than the game writes: reading it would cost many times its size at every start.
    const std::string huge = R"({"filler": ")" + std::string(Folder::largestFile, 'x') + R"("})";
    // An empty list padded with blanks is still valid JSON, at two bytes over the bound.
    const std::string hugeList = "[" + std::string(Folder::largestFile, ' ') + "]";
    folder.write("preferences.json", huge);
    folder.write("notifications.json", hugeList);
    restart();
    EXPECT_FALSE(preferences().hasKey("filler"));
    EXPECT_TRUE(dataFolder().hasMetDamage());
    EXPECT_EQ(folder.read("damaged/preferences.json"), huge);
    EXPECT_EQ(folder.read("damaged/notifications.json"), hugeList);

    // Just within the bound, the file is the player's.
    const std::string large = R"({"filler": ")" + std::string(Folder::largestFile - 16, 'x') + R"("})";
    // The JSON around the filler takes 14 characters, so largestFile - 16 of filler make a file of
    // largestFile - 2 bytes.
    folder.write("preferences.json", large);
    restart();
    EXPECT_TRUE(preferences().hasKey("filler"));

    // Settings are not set aside as damaged like the files above: the services refuse to start.
    // The restart has dropped the old services by then, so none exist after the throw.
    folder.write("settings.json", huge);
    EXPECT_THAT([&] { restart(); }, ThrowsMessage<std::runtime_error>(HasSubstr("larger than any settings file")));
}

TEST_F(FilesTest, AFileIsMeasuredByTheLastBytesHandedOverForIt) {
    const std::string huge = R"({"filler": ")" + std::string(Folder::largestFile, 'x') + R"("})";
    const std::string small = R"({"kept": 1})";
    saves().write("Record.json", huge);
    {
        // Until the batch ends, the disk still holds the old bytes; what the game reads is the new.
        const Disk::Batch batch(dataFolder().disk());
        // The pending text is 11 bytes while the file on the disk is over the bound. Measuring the
        // disk here would take the record for damaged and leave isRead false.
        saves().writeLater("Record.json", small, {});
        EXPECT_EQ(saves().sizeOf("Record.json"), small.size());
        bool isRead = false;
        saves().loadJson("Record.json", [&isRead](const engine::Json& json) { isRead = json.isObject(); });
        EXPECT_TRUE(isRead);
        EXPECT_FALSE(saves().hasMetDamage());
    }
    EXPECT_EQ(saves().sizeOf("Record.json"), small.size());
}

TEST_F(FilesTest, TheSettingsFileOverridesDefaultsOfTheSameTypeAndMustBeReadable) {
    // Both settings are made before the file exists and see its values after the restart, so get()
    // looks the value up when it is called.
    const Setting<std::string> key{"key", "built in"};
    const Setting<int> port{"port", 80};
    EXPECT_EQ(key.get(), "built in");

    // The port is text where an integer is expected, so the built-in 80 stands; a wrong type is no
    // reason to refuse the start.
    folder.write("settings.json", R"({"key": "mine", "port": "many"})");
    restart();
    EXPECT_EQ(key.get(), "mine");
    EXPECT_EQ(port.get(), 80);

    folder.write("settings.json", R"({"key": )");
    EXPECT_THAT([&] { restart(); }, ThrowsMessage<std::runtime_error>(HasSubstr("settings.json")));
}

} // namespace
} // namespace platform
