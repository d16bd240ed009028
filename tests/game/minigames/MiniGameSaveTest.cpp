/*
 * Checks that the minigame store keeps its counters, city states and timestamps by way of its save
 * file. The tests change the store that GetInstance hands out, then look at the store or at the
 * text of the MiniGame file. Where the store must get its values from the file, a restart comes
 * first and the store is fetched anew after it.
 */
#include "game/foundation/Foundation.h"
#include "game/foundation/saves/SaveFiles.h"
#include "game/minigames/MiniGamePersistency.h"
#include "support/GameTest.h"

#include <array>

namespace game {
namespace {

class MiniGameSave : public support::GameTest {};

// In rising order: a city's new state is the index of the first entry above its rate, so 1e20
// passes 2e8 and 1e15 and lands on index 2.
const std::array<IdleNumber, 4> checkpoints{2e8, 1e15, 1e21, 1e36};

TEST_F(MiniGameSave, CountersAddUpAndComeBackAfterARestart) {
    auto& store = MiniGamePersistency::GetInstance();
    for (int kill = 0; kill < 3; ++kill)
        store.setQuestTaskProgress(TaskType::KillEnemies, 1);
    store.setQuestTaskQuestStep(TaskType::UNLOCK_CAPO, 1);
    // Cash is sent here as well, yet it must read 0 after the restart: this store keeps no
    // progress for it.
    store.setQuestTaskProgress(TaskType::EARN_CASH, 5);
    store.saveToJSON();

    restart();
    const auto& loaded = MiniGamePersistency::GetInstance();
    EXPECT_EQ(loaded.getQuestTaskProgress(TaskType::KillEnemies), 3);
    EXPECT_EQ(loaded.getQuestTaskQuestStep(TaskType::KillEnemies), 0);
    EXPECT_EQ(loaded.getQuestTaskProgress(TaskType::EARN_CASH), 0);
    const auto file = SaveLoadManager::LoadJSon(FileType::MiniGame);
    EXPECT_NE(file.find("\"isMiniGameStateAdjustedV1251\""), std::string::npos);
    EXPECT_NE(file.find("\"timestampSinceLastAttack\""), std::string::npos);
}

TEST_F(MiniGameSave, AFileFromBeforeTheMigrationFlagKeepsItsCountersAndMigratesOnce) {
    SavedMiniGameStats older;
    older.killedEnemies = 3;
    older.isMiniGameStateAdjusted = true;
    engine::Json file = engine::toJson(older);
    // The struct says true, but without its key the flag must load as false, so that the migration
    // still runs on an older file.
    file.erase("isMiniGameStateAdjustedV1251");
    SaveLoadManager::SaveJSon(FileType::MiniGame, file.dump());

    restart();
    auto& store = MiniGamePersistency::GetInstance();
    EXPECT_EQ(store.getQuestTaskProgress(TaskType::KillEnemies), 3);
    EXPECT_FALSE(store.isMiniGameStateAdjusted);
    EXPECT_EQ(SaveFiles::takeUntoldTrouble(), std::nullopt);
    // The migration writes the file itself; no saveToJSON comes before the file is read.
    store.adjustMiniGameStateToNewCheckpoints(checkpoints, Location::Location1);
    EXPECT_NE(SaveLoadManager::LoadJSon(FileType::MiniGame).find("\"isMiniGameStateAdjustedV1251\": true"),
              std::string::npos);
}

TEST_F(MiniGameSave, TheMigrationPutsEachCityOnTheFirstCheckpointAboveItsRateOnce) {
    struct Case {
        double rate;
        int state;
    };
    for (const auto& [rate, state] : {Case{1e20, 2}, Case{1e100, 7}, Case{0, 0}}) {
        auto& store = MiniGamePersistency::GetInstance();
        store.isMiniGameStateAdjusted = false;
        // At 1e100, above all four checkpoints, the state still ends at the 7 set here.
        store.newYorkMiniGameState = 7;
        GameManager::getSceneInfo("A1", true)->IdleCash = rate;
        store.adjustMiniGameStateToNewCheckpoints(checkpoints, Location::Location1);
        EXPECT_EQ(store.newYorkMiniGameState, state) << rate;
        EXPECT_TRUE(store.isMiniGameStateAdjusted);

        // A second run at rate 1 would give state 0, so a state still at 2 or 7 shows that the
        // flag held it back.
        GameManager::getSceneInfo("A1", true)->IdleCash = 1;
        store.adjustMiniGameStateToNewCheckpoints(checkpoints, Location::Location1);
        EXPECT_EQ(store.newYorkMiniGameState, state) << "ran twice";
    }
}

TEST_F(MiniGameSave, ASaveBeforeTheFirstUseLeavesTheFileAlone) {
    open("MapScene");
    auto& store = MiniGamePersistency::GetInstance();
    store.setQuestTaskProgress(TaskType::Revive, 4);
    store.saveToJSON();
    restart();
    open("MapScene");
    // This save runs before the test fetches the store again; had it written fresh defaults, the 4
    // would be gone.
    SaveLoadManager::SaveAllToServer();
    EXPECT_EQ(MiniGamePersistency::GetInstance().getQuestTaskProgress(TaskType::Revive), 4);
}

TEST_F(MiniGameSave, TheOfferTimeIsTakenOnceAWindowAndAnUnchangedIconWritesNothing) {
    auto& store = MiniGamePersistency::GetInstance();
    store.setNewTimestampSinceLatMiniGameActivation();
    const double first = store.timestampSinceLastActivation;
    EXPECT_GT(first, 0);
    wait(2);
    store.setNewTimestampSinceLatMiniGameActivation();
    EXPECT_EQ(store.timestampSinceLastActivation, first);

    // With the file deleted, its return is the sign of a write.
    SaveLoadManager::DeleteFileType(FileType::MiniGame);
    store.setIndexOfMapIcon(store.indexOfMapIcon);
    EXPECT_FALSE(SaveLoadManager::JsonOrEncryptedFileExists(FileType::MiniGame));
    store.setIndexOfMapIcon(3);
    EXPECT_TRUE(SaveLoadManager::JsonOrEncryptedFileExists(FileType::MiniGame));
}

TEST_F(MiniGameSave, ALocationOutsideTheFourCitiesReadsNewYork) {
    auto& store = MiniGamePersistency::GetInstance();
    store.newYorkMiniGameState = 5;
    EXPECT_EQ(store.getMiniGameStateForLocation(Location::Location5), 5);
    EXPECT_EQ(store.getMiniGameStateForLocation(Location::Location2), 0);
    takeFaults();
}

} // namespace
} // namespace game
