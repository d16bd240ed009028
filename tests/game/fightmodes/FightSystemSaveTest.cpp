/*
 * Checks that the fight system's save survives a round trip unchanged and that a missing count of
 * capos is made good from the records.
 */
#include "FightModesTest.h"

#include "game/capos/collection/CapoManager.h"
#include "game/fight/FightManager.h"
#include "game/fight/lineups/FightLevelManager.h"
#include "game/fightmodes/FightSystemPersistency.h"
#include "game/fightmodes/FightSystemSave.h"

namespace game {
namespace {

using FightSystemFile = FightModesTest;

FightSystemSave stored() {
    return SaveLoadManager::LoadFromJSon<FightSystemSave>(FileType::FightSystem).value();
}

TEST_F(FightSystemFile, LoadingAndSavingAgainChangesNothing) {
    // Both values must be set before the ladder level, since reachLadderLevel is what writes the
    // save.
    FightLevelManager::savedFormation = {"BowlerBob"};
    // Above 2^53 and odd, so a number that passed through a double on its way would lose its last
    // digit and change the text.
    FightManager::lastDay = 638000000000000001;
    reachLadderLevel(9);
    const std::string before = engine::toJson(stored()).dump();

    restart();
    EXPECT_EQ(FightSystemPersistency::GetFightLevelOnly(), 9);
    open("Scene_A1");
    FightSystemPersistency::saveToJson();
    EXPECT_EQ(engine::toJson(stored()).dump(), before);
}

TEST_F(FightSystemFile, OneWithoutACountOfCaposCountsItsRecords) {
    FightSystemSave save = stored();
    save.totalAmountOfOwnedCapos = 0;
    SaveLoadManager::SaveToJSon(FileType::FightSystem, save);

    // The count in memory is cleared too, so the 3 can only come from the records: the player's
    // own capo and the two that the fixture grants.
    CapoManager::totalAmountOfOwnedCapos = 0;
    FightSystemPersistency::SetTotalAmountOfOwnedCapos();
    EXPECT_EQ(CapoManager::totalAmountOfOwnedCapos, 3);
}

} // namespace
} // namespace game
