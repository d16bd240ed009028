/*
 * Plays the game through saves, restarts, kills and disk failures, and checks what the next start
 * finds. A typical test changes the state, saves or restarts, and opens a scene again, which
 * brings the stored state back. A save that cannot be read is expected to be kept in the folder
 * "damaged", to be replaced by fresh state and to leave a trouble that takeUntoldTrouble hands out
 * once. The disk works apart from the game, so tests call flush or awaitAll before they rely on
 * the outcome of a write.
 */
#include "FoundationTest.h"
#include "engine/base/Log.h"
#include "engine/scenefile/Assets.h"
#include "game/foundation/saves/SaveData.h"
#include "game/foundation/saves/SecureOrn.h"
#include "game/foundation/saves/SecurePlayerPrefs.h"
#include "game/foundation/saves/TutorialSettings.h"
#include "game/foundation/state/GameSceneManager.h"
#include "game/foundation/state/Location.h"
#include "game/shop/ShopManager.h"
#include "game/shop/VideoAds.h"
#include "platform/files/DataFolder.h"
#include "support/Properties.h"
#include "wire/Crypto.h"

#include <fmt/format.h>
#include <rapidcheck.h>
#include <sys/stat.h>

namespace game {
namespace {

using Saves = FoundationTest;
using enum Location;

// Gives the money as a plain double, so that tests can compare several locations at once in a
// tuple of numbers.
double cash(Location location) {
    return GameManager::getCashMoney(location);
}

TEST_F(Saves, FilesHaveTheirNames) {
    const std::map<FileType, std::string> names{
        {FileType::Game, "Game_save.dat"},     {FileType::Player, "PlayerProfile.dat"},
        {FileType::GearCards, "GearCard.dat"}, {FileType::Racketeering, "Racketeerings.dat"},
        {FileType::F5, "Scene_F5_save.dat"},   {FileType::CapoFamily, "Scene_CapoFamily_save.dat"},
        {FileType::Heist, "Heist.dat"}};
    for (const auto& [type, name] : names)
        EXPECT_EQ(SaveFile(type).encryptedName(), name);
    // The event scene has no file type of its own, as the Undefined below shows, so its file is
    // named after the scene instead.
    EXPECT_EQ(SaveFile::ofScene("Scene_Event").plainName(), "Scene_Event_save.json");
    // Pins the number behind the enumerator, so that a reordering which shifts it fails here.
    EXPECT_EQ(static_cast<int>(getFileTypeFromSceneId("F5")), 52);
    EXPECT_EQ(getFileTypeFromSceneId("Scene_Event"), FileType::Undefined);
}

TEST_F(Saves, NewGameClearsTheFolderAndProgressSurvivesARestart) {
    // Written before the first scene opens. As there is no game save, the opening starts a new
    // game, which must remove this leftover.
    writeRaw("Heist.dat", "of an earlier game");
    OneLevelHub& hub = openBusiness("Scene_A1");
    EXPECT_FALSE(SaveFiles::JsonOrEncryptedFileExists(FileType::Heist));
    EXPECT_EQ(std::tuple(cash(Location1), cash(Location3), cash(Location4)), std::tuple(25, 25, 0));
    EXPECT_EQ(GameManager::getBossMoney(), 20);

    hub.level = 7;
    GameManager::addCashMoney(100);
    GameManager::setBossMoney(0);
    GameSceneManager::moneyInTransferStation = 3;
    restart();

    // Another business must show neither the level nor the transfer money of Scene_A1, while the
    // idle cash of the whole location still comes to the 7 that Scene_A1 was left with.
    EXPECT_EQ(openBusiness("Scene_B2").level, 0);
    EXPECT_EQ(GameSceneManager::moneyInTransferStation.getValue(), 0);
    EXPECT_EQ(GameManager::getTotalIdleCashOfLocation(Location1).getValue(), 7);
    EXPECT_EQ(openBusiness("Scene_A1").level, 7);
    EXPECT_EQ(GameSceneManager::moneyInTransferStation.getValue(), 3);
    EXPECT_EQ(cash(Location1), 125);
    // A stored 0 has to stay 0 and must not be taken for a missing value, which would give the 20
    // of a new game.
    EXPECT_EQ(GameManager::getBossMoney(), 0);
}

TEST_F(Saves, OpensslReadsOursAndWeReadItsFiles) {
    // The options ask for AES-128 in ECB mode with base64 on a single line, and the key is handed
    // over as hex. ECB takes no initialisation vector, so equal texts give equal bytes, which
    // other tests here rely on when they compare files. A failed ASSERT_EQ leaves only the lambda,
    // not the test.
    const auto openssl = [](std::string_view mode, const std::string& from, const std::string& to) {
        const std::string command = fmt::format(
            "openssl enc {} -aes-128-ecb -a -A -K {} -in '{}' -out '{}'", mode, wire::toHex("Tr8 vex(Qm,2Lp/Z"),
            platform::saves().pathOf(from).string(), platform::saves().pathOf(to).string());
        ASSERT_EQ(std::system(command.c_str()), 0); // NOLINT(cert-env33-c,concurrency-mt-unsafe)
    };
    open("TestYard");
    openssl("-d", "Game_save.dat", "clear");
    auto save = engine::Json::parse(*platform::saves().read("clear"));
    EXPECT_EQ(save["savedCashMoney"].dump(), engine::toJson(IdleNumber(25)).dump());
    // The count pins the format: a member added to the save or dropped from it shows up here.
    EXPECT_EQ(save.size(), 61U);

    writeRaw("clear", save.set("savedDiamonds", 9).dump());
    openssl("-e", "clear", "Game_save.dat");
    open("TestYard");
    EXPECT_EQ(GameManager::getDiamonds(), 9);
}

TEST_F(Saves, OlderPlainFilesAreBroughtForward) {
    // That version wrote no cash for Chicago and Miami yet, nor the super cache.
    engine::Json older =
        engine::Json::parse(support::gameSaveWith(R"({"savedVersion":"1.1","savedCashMoneyLasVegas":{"value":500}})"));
    // The helper gives a whole save of today's form, so the members that the older version lacked
    // have to be taken out again.
    for (const char* later : {"savedCashMoneyChicago", "savedCashMoneyMiami", "savedSuperCacheMoney"})
        older.erase(later);
    writeRaw("Game_save.json", older.dump());
    std::string lines;
    // The listener holds a reference to the local string, so it has to be taken off before the
    // test ends.
    engine::log::setListener([&lines](engine::log::Level, std::string_view line) { (lines += line) += '\n'; });
    open("TestYard");
    engine::log::setListener({});
    EXPECT_THAT(lines, testing::HasSubstr("(Error): <color=red>5: savedData.savedVersion = 1.1</color>"));
    // Location3 keeps the 500 from the file, while the others have the amounts of a fresh start.
    EXPECT_EQ(std::tuple(cash(Location2), cash(Location3), cash(Location4), cash(Location5)),
              std::tuple(20, 500, 0, 20));
    EXPECT_EQ(GameManager::getBossMoney(), 20);
    EXPECT_EQ(GameManager::getActiveSceneId(), "A1");

    GameManager::setDiamonds(4);
    SaveLoadManager::saveGameAndScene();
    // The plain file was the source before. Now the save made since must count, so the 4 diamonds
    // are found along with the 500 carried over.
    open("TestYard");
    EXPECT_EQ(std::tuple(GameManager::getDiamonds(), cash(Location3)), std::tuple(4, 500));
}

TEST_F(Saves, AMissingMemberIsDamageUnlessAnOlderVersionDidNotWriteItYet) {
    const engine::Json whole = engine::Json::parse(support::gameSaveWith(R"({"savedDiamonds":77})"));
    // The first member has to be there, so without it the save counts as damaged and the 77
    // diamonds fall to 0. The second came with a later version, so its absence is accepted and the
    // 77 stay.
    for (const char* missing : {"savedBossMoney", "savedSuperCacheMoney"}) {
        SCOPED_TRACE(missing);
        const bool isLater = std::string_view(missing) == "savedSuperCacheMoney";
        // The first round leaves a copy in this folder, which would make the second round's check
        // for no copy fail.
        std::filesystem::remove_all(dataFolder().path() / "damaged");
        restart();
        engine::Json save = whole;
        save.erase(missing);
        const std::string bytes = SecureOrn::EncryptString(save.dump());
        writeRaw("Game_save.dat", bytes);

        open("StartAnimation");
        EXPECT_EQ(GameManager::getDiamonds(), isLater ? 77 : 0);
        if (isLater) {
            EXPECT_FALSE(std::filesystem::exists(dataFolder().path() / "damaged/Game_save.dat"));
            EXPECT_EQ(SaveFiles::takeUntoldTrouble(), std::nullopt);
        } else {
            EXPECT_EQ(engine::readTextFile(dataFolder().path() / "damaged/Game_save.dat"), bytes);
            EXPECT_EQ(SaveFiles::takeUntoldTrouble(), "SaveFileDamaged");
        }
    }
}

TEST_F(Saves, DamagedGameSaveIsKeptAndCostsNoOtherFile) {
    // Four stages of damage: nothing at all, text that is not base64, JSON that breaks off in the
    // middle, and whole JSON with a member of the wrong type.
    for (const std::string& bytes : {std::string(), std::string("!!"), SecureOrn::EncryptString("{\"savedDia"),
                                     SecureOrn::EncryptString(R"({"savedDiamonds":"many"})")}) {
        std::filesystem::remove_all(dataFolder().path() / "damaged");
        openBusiness("Scene_A1").level = 5;
        restart();
        writeRaw("Game_save.dat", bytes);

        EXPECT_EQ(SaveFiles::LoadJSon(FileType::Heist), "");
        open("StartAnimation");
        EXPECT_EQ(engine::readTextFile(dataFolder().path() / "damaged/Game_save.dat"), bytes);
        EXPECT_EQ(SaveFiles::takeUntoldTrouble(), "SaveFileDamaged");
        EXPECT_EQ(SaveFiles::takeUntoldTrouble(), std::nullopt);
        // The business has its own file, so its level outlives the damage, while the cash, which
        // was in the game save, is back at the 25 of a new game.
        EXPECT_EQ(openBusiness("Scene_A1").level, 5);
        EXPECT_EQ(cash(Location1), 25);
    }
}

TEST_F(Saves, DamagedSceneSaveStartsThatBusinessAnew) {
    openBusiness("Scene_A1").level = 5;
    GameManager::setDiamonds(2);
    restart();
    // This is valid JSON, but a level must be a number, so the damage shows only when the members
    // are read.
    SaveFiles::SaveJSon(FileType::A1, R"({"savedElevatorIdleProps":{"level":"high"}})");

    EXPECT_EQ(openBusiness("Scene_A1").level, 0);
    EXPECT_EQ(GameManager::getDiamonds(), 2);
    EXPECT_TRUE(std::filesystem::exists(dataFolder().path() / "damaged/Scene_A1_save.dat"));
}

TEST_F(Saves, FailedWriteLeavesTheOldFileAndTheGameGoesOn) {
    using Step = platform::Disk::Step;
    open("TestYard");
    // Each round adds one diamond and has the save fail at another step. The file must keep its
    // old bytes, and the change of scene must not fall back to them: the diamonds in memory stay.
    for (const Step step : {Step::Write, Step::Sync, Step::Rename}) {
        const std::string before = bytesOf(FileType::Game);
        GameManager::addDiamonds(1);
        const int diamonds = GameManager::getDiamonds();

        platform::dataFolder().disk().failAt(step);
        SaveLoadManager::saveGameAndScene();
        platform::dataFolder().disk().flush();
        EXPECT_EQ(bytesOf(FileType::Game), before);
        engine::scenes().loadNow("TestLane");
        EXPECT_EQ(GameManager::getDiamonds(), diamonds);
    }
    EXPECT_EQ(SaveFiles::takeUntoldTrouble(), "SaveFileNotWritten");
    restart();
    open("TestYard");
    // One diamond from each of the three rounds. Each round's own save was refused, so they came
    // to the disk with later ones.
    EXPECT_EQ(GameManager::getDiamonds(), 3);
}

// The game is killed after each write, sync and rename of a save of game and scene in turn: the next start finds the
// business's level and the boss money as they were before that save, or both as it left them.
TEST_F(Saves, AKillDuringASaveOfGameAndSceneLeavesTheOldPairOrTheNew) {
    using Step = platform::Disk::Step;
    for (const Step step : {Step::Write, Step::Sync, Step::Rename}) {
        // Each file's new bytes, then the record that commits them.
        for (int nth = 1; nth <= 3; ++nth) {
            OneLevelHub& hub = openBusiness("Scene_A1");
            // Puts a complete pair on the disk, so that there is an old state to fall back to.
            SaveLoadManager::Save();
            const std::pair before(hub.level, GameManager::getBossMoney());
            const std::pair after(before.first + 1, before.second + 1);
            hub.level = after.first;
            GameManager::setBossMoney(after.second);

            stopDiskAfter(step, nth);
            SaveLoadManager::Save();
            // If the disk had not stopped, the kill would have hit no save in progress and the
            // check below would prove nothing.
            ASSERT_TRUE(platform::dataFolder().disk().hasStopped());
            restart();
            const std::pair found(openBusiness("Scene_A1").level, GameManager::getBossMoney());
            // The values are compared as a pair, so a mixture fails. In the first round level 0
            // and 20 boss money become 1 and 21: a start that finds 1 with 20 has half a save.
            EXPECT_TRUE(found == before || found == after)
                << "after step " << static_cast<int>(step) << " " << nth << ": level " << found.first << " with "
                << found.second << " boss money, from " << before.first << " with " << before.second;
        }
    }
}

/// One change of the game across files, saved in one batch while the disk has room or not.
struct SavedChange {
    std::vector<FileType> files;
    bool isDiskFull = false;
};

// Changes across three files, some of them refused by a full disk, and then a kill. The next start finds every file as
// the game held it after the last change that the disk had room for: a refused change goes along with the next save,
// and never reaches the disk in part.
TEST_F(Saves, AKillFindsTheFilesAsAfterTheLastChangeThatTheDiskHadRoomFor) {
    const std::array kinds{FileType::PosterCards, FileType::QuestCounter, FileType::Christmas};
    // A change names at least one file and may name the same one twice; both writes then carry the
    // same text.
    const auto change = rc::gen::build<SavedChange>(
        rc::gen::set(&SavedChange::files,
                     rc::gen::nonEmpty(rc::gen::container<std::vector<FileType>>(rc::gen::elementOf(kinds)))),
        rc::gen::set(&SavedChange::isDiskFull, rc::gen::arbitrary<bool>()));
    int run = 0;
    support::checkCases(40, [&] {
        const auto changes =
            *rc::gen::resize(8, rc::gen::nonEmpty(rc::gen::container<std::vector<SavedChange>>(change)));
        // Each run has a folder of its own, so that it cannot find files of the run before.
        otherDataFolder = dataFolder().path() / fmt::format("run {}", ++run);
        restart();
        platform::Disk& disk = platform::dataFolder().disk();

        // What the game last gave each file, whether or not the disk took it; the map below holds
        // what a start after a kill should find.
        std::map<FileType, std::string> held;
        std::map<FileType, std::string> expected;
        for (std::size_t number = 0; number < changes.size(); ++number) {
            disk.setFull(changes[number].isDiskFull);
            {
                // The saves go out together when the batch ends, so the block has to close before
                // the disk is waited for.
                const SaveBatch batch;
                for (const FileType file : changes[number].files) {
                    held[file] = fmt::format(R"({{"change":{}}})", number);
                    SaveFiles::SaveJSonLater(file, held[file]);
                }
            }
            // Takes over all that is held, not just this change's files. If change 0 writes
            // PosterCards on a full disk and change 1 writes Christmas with room, the disk must
            // then have both.
            if (!changes[number].isDiskFull) expected = held;
            RC_LOG() << "change " << number << (changes[number].isDiskFull ? " on a full disk:" : ":");
            for (const FileType file : changes[number].files)
                RC_LOG() << " " << static_cast<int>(file);
            RC_LOG() << "\n";
            // The game hears of a refusal on the frame after the disk made it, before its next save.
            disk.awaitAll();
            frames(1);
        }
        // The kill comes first, so that the restart cannot make up for a refused save in an
        // orderly end.
        kill();
        restart();
        // A file for which the disk never had room has no content to find, so it loads as an empty
        // string.
        for (const FileType file : kinds)
            RC_ASSERT(SaveFiles::LoadJSon(file) == (expected.contains(file) ? expected.at(file) : ""));
    });
    // Leaves the last run's folder, so that the fixture uses its own again.
    otherDataFolder.clear();
}

// The last save was committed as the game was killed, and a folder stands where its game save should be: the next start
// plays on from that save and tells the player, and the one after the folder is gone puts it in place.
TEST_F(Saves, AStartThatCannotPutTheLastSaveInPlacePlaysOnFromItAndTellsThePlayer) {
    OneLevelHub& hub = openBusiness("Scene_A1");
    SaveLoadManager::Save();
    hub.level = 6;
    GameManager::setBossMoney(77);
    // The count starts after the save above. The disk stops after the first rename, with the new
    // save committed but not yet in its place.
    platform::dataFolder().disk().stopAfter(platform::Disk::Step::Rename, 1);
    SaveLoadManager::Save();
    ASSERT_TRUE(platform::dataFolder().disk().hasStopped());
    const std::filesystem::path gameSave = platform::saves().pathOf("Game_save.dat");
    std::filesystem::remove(gameSave);
    // The folder is not empty, so neither a rename onto it nor a simple removal can clear the way.
    std::filesystem::create_directories(gameSave / "inside");

    restart();
    EXPECT_EQ(openBusiness("Scene_A1").level, 6);
    EXPECT_EQ(GameManager::getBossMoney(), 77);
    frames(10);
    EXPECT_TRUE(engine::scenes().isLoaded("MessageScene")) << "the player is not told";

    // With the way free, the next start must put the save in place without help and have no
    // trouble left to tell.
    std::filesystem::remove_all(gameSave);
    restart();
    EXPECT_TRUE(std::filesystem::is_regular_file(gameSave));
    EXPECT_EQ(openBusiness("Scene_A1").level, 6);
    EXPECT_EQ(GameManager::getBossMoney(), 77);
    EXPECT_EQ(SaveFiles::takeUntoldTrouble(), std::nullopt);
}

// A save handed to the disk, which refuses it, and the same text saved again by one that waits for the disk.
TEST_F(Saves, ASaveThatWaitsIsOnTheDiskWhenAnEarlierOneOfTheSameTextWasRefused) {
    const std::string json = R"({"stage":4})";
    platform::Disk& disk = platform::dataFolder().disk();
    disk.failAt(platform::Disk::Step::Sync);
    SaveFiles::SaveJSonLater(FileType::Heist, json);
    disk.awaitAll();

    // No frame has run since the refusal, so the game may still take this text for written.
    // Skipping the save as a repeat would return success with nothing on the disk.
    EXPECT_TRUE(SaveFiles::SaveJSon(FileType::Heist, json));
    disk.flush();
    EXPECT_EQ(bytesOf(FileType::Heist), SecureOrn::EncryptString(json));
    EXPECT_EQ(SaveFiles::takeUntoldTrouble(), "SaveFileNotWritten");
}

TEST_F(Saves, NothingIsWrittenTwiceOrWhileSavingIsStopped) {
    // A write ends in a rename of a new file over the old one, which changes the inode. The same
    // number twice therefore means that nothing was written, even though the content could not
    // tell.
    const auto inode = [] {
        struct stat status{};
        stat(platform::saves().pathOf("Heist.dat").c_str(), &status);
        return status.st_ino;
    };
    SaveFiles::SaveJSon(FileType::Heist, "[1]");
    const auto first = inode();
    SaveFiles::SaveJSon(FileType::Heist, "[1]");
    EXPECT_EQ(inode(), first);

    // The call that follows must leave the file alone, so the load still gives the first text.
    SaveFiles::STOP_SAVING = true;
    SaveFiles::SaveJSon(FileType::Heist, "[2]");
    EXPECT_EQ(SaveFiles::LoadJSon(FileType::Heist), "[1]");
}

TEST_F(Saves, PrestigeWipesOneBusinessAndIsOnDiskAtOnce) {
    openBusiness("Scene_B1").level = 9;
    SaveLoadManager::Save();
    // A mark that the next opening of the business acts on: it wipes the level and raises the
    // counter.
    SecurePlayerPrefs::SetInt("IncrementPrestige", 1);

    EXPECT_EQ(openBusiness("Scene_B1").level, 0);
    // A second opening right away must find the mark used up, or the counter would reach 2.
    openBusiness("Scene_B1");
    EXPECT_EQ(scripts<GameSceneManager>().GetPrestigeCounter(), 1);
}

TEST_F(Saves, AResetMarkStartsItsBusinessAnewAndOnTheFirstOneAllOfThem) {
    for (const auto& [scene, level] : {std::pair{"Scene_A1", 4}, {"Scene_B2", 6}, {"Scene_D3", 8}}) {
        openBusiness(scene).level = level;
        SaveLoadManager::Save();
    }
    // A mark on any business but the first concerns that one alone and is removed once used, so
    // Scene_D3 keeps its level 8.
    platform::preferences().setInt("ResetScene_B2", 1);
    EXPECT_EQ(openBusiness("Scene_B2").level, 0);
    EXPECT_FALSE(platform::preferences().hasKey("ResetScene_B2"));
    EXPECT_EQ(openBusiness("Scene_D3").level, 8);

    platform::preferences().setInt("ResetScene_A1", 1);
    EXPECT_EQ(openBusiness("Scene_A1").level, 0);
    // The mark on Scene_A1 wiped the other businesses' files too. Its own exists again because the
    // business has been opened since.
    EXPECT_FALSE(SaveFiles::JsonOrEncryptedFileExists(FileType::D3));
    EXPECT_TRUE(SaveFiles::JsonOrEncryptedFileExists(FileType::A1));
}

TEST_F(Saves, APauseForAVideoOrAPurchaseWritesNothingAndTheNextPauseWritesAll) {
    OneLevelHub& hub = openBusiness("Scene_A1");
    SaveLoadManager::Save();
    // Either flag says that the player is leaving for a moment only. The pause then writes
    // nothing, though level and diamonds have changed, and the return clears the flag.
    for (bool* isComingRightBack : {&VideoAds::watchingAddOnly, &ShopManager::startedInAppPurchase}) {
        const std::string gameSave = bytesOf(SaveFile(FileType::Game));
        const std::string sceneSave = bytesOf(SaveFile(FileType::A1));
        ++hub.level;
        GameManager::setDiamonds(GameManager::getDiamonds() + 1);
        *isComingRightBack = true;
        play("minimise");
        EXPECT_EQ(std::pair(bytesOf(SaveFile(FileType::Game)), bytesOf(SaveFile(FileType::A1))),
                  std::pair(gameSave, sceneSave));
        play("restore");
        EXPECT_FALSE(*isComingRightBack);
    }
    // No flag is set any more, so this pause writes what both rounds held back: level 2 and 2
    // diamonds.
    play("minimise\nrestore");
    EXPECT_EQ(SaveLoadManager::getSaveDataForSceneId("A1")->savedElevatorIdleProps["level"].asInt(), 2);
    restart();
    open("TestYard");
    EXPECT_EQ(GameManager::getDiamonds(), 2);
}

TEST_F(Saves, TimedSaveComesOnce) {
    OneLevelHub& hub = openBusiness("Scene_Event");
    const auto savedLevel = [] {
        return SaveLoadManager::getSaveDataForSceneId("Event")->savedElevatorIdleProps["level"];
    };
    hub.level = 1;
    // The save falls between 299 and 301. The level raised to 2 afterwards is not saved even 400
    // later, so the saved one stays 1.
    engine::world().step(299);
    EXPECT_EQ(savedLevel().asInt(), 0);
    engine::world().step(2);
    hub.level = 2;
    engine::world().step(400);
    EXPECT_EQ(savedLevel().asInt(), 1);
}

/// A file of this version, as a new game writes it, with the first business's step and the marker given.
std::string tutorialFileWith(int firstStep, int finishedMarker, std::string_view without = {}) {
    engine::Json file = engine::Json::object();
    for (const std::string& sceneId : sceneOrderList())
        file.set(sceneId, 0);
    file.set("A1", firstStep).set("TutorialFinished", finishedMarker).set("Version", 2);
    if (!without.empty()) file.erase(without);
    return file.dump();
}

TEST_F(Saves, OldTutorialFilesCountAsFinished) {
    // Step 20 of a version 1 file reads as 46, unless A3 has been started as well. In a version 2
    // file the marker decides: step 30 with marker 30 reads as 46, while step 20 with marker 46
    // stays 20. A file without A1 gives 0.
    const std::map<std::string, int> steps{{R"({"A1":20,"Version":1})", 46}, {R"({"A1":20,"A3":1,"Version":1})", 20},
                                           {R"({"A1":38,"A3":1})", 46},      {tutorialFileWith(20, 46), 20},
                                           {tutorialFileWith(30, 30), 46},   {R"({"B1":3})", 0}};
    for (const auto& [file, step] : steps) {
        SaveFiles::SaveJSon(FileType::TutorialSettings, file);
        TutorialSettings::Reload();
        EXPECT_EQ(TutorialSettings::GetInt("A1"), step) << file;
    }
    EXPECT_EQ(SaveFiles::takeUntoldTrouble(), std::nullopt);

    // A file of this version holds every business's step: one without a business's was not the game's.
    SaveFiles::SaveJSon(FileType::TutorialSettings, tutorialFileWith(20, 46, "B3"));
    TutorialSettings::Reload();
    EXPECT_EQ(TutorialSettings::GetInt("A1"), 0);
    EXPECT_EQ(SaveFiles::takeUntoldTrouble(), std::optional<std::string>("SaveFileDamaged"));
    // What the game writes in its place holds them all.
    TutorialSettings::SetInt("A1", 3);
    TutorialSettings::Reload();
    EXPECT_EQ(TutorialSettings::GetInt("A1"), 3);
    EXPECT_EQ(SaveFiles::takeUntoldTrouble(), std::nullopt);

    restart();
    // A value left in the plain preferences is taken over into the tutorial settings when it is
    // asked for, and its old key goes.
    platform::preferences().setInt("ChicagoBought", 1);
    EXPECT_EQ(TutorialSettings::GetInt("ChicagoBought"), 1);
    EXPECT_FALSE(platform::preferences().hasKey("ChicagoBought"));
}

TEST_F(Saves, SecurePreferencesHideKeyAndValue) {
    SecurePlayerPrefs::SetInt("Stake", -12);
    // Encrypting the same name again gives the same text, which is how a stored key can be found
    // at all.
    const std::string storedKey = SecureOrn::EncryptString("Stake");
    EXPECT_EQ(SecureOrn::DecryptString(platform::preferences().getString(storedKey)),
              "h3n8q6 w1z9k4 p7t2vbr7m2k9x4q1w8z5t-12");
    EXPECT_EQ(SecurePlayerPrefs::GetInt("Stake"), -12);

    // This value was not written by SecurePlayerPrefs, so it must be rejected in favour of the
    // caller's default, 5.
    platform::preferences().setString(storedKey, "999");
    EXPECT_EQ(SecurePlayerPrefs::GetInt("Stake", 5), 5);
}

} // namespace
} // namespace game
