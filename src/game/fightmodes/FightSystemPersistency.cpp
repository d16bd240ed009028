/*
 * Gathers the ladder, tutorial and capo values from their owners into one `FightSystemSave`, and
 * hands them back on loading. Where nothing usable is stored, the values of a first save step in.
 * Loading ends by setting `fightJsonLoaded`, which opens the way for `saveToJson`.
 */
#include "game/fightmodes/FightSystemPersistency.h"

#include "game/capos/collection/CapoManager.h"
#include "game/fight/FightManager.h"
#include "game/fight/lineups/FightLevelManager.h"
#include "game/fightmodes/FightSystemSave.h"
#include "game/fightmodes/bullets/BulletManager.h"
#include "game/foundation/saves/SaveLoadManager.h"
#include "game/tutorials/fight/FightTutorialSteps.h"

namespace game {

namespace {

std::optional<FightSystemSave> readFile() {
    return SaveLoadManager::LoadFromJSon<FightSystemSave>(FileType::FightSystem);
}

// The steps that are not named here start at 0. Saving also begins from these values and then
// overwrites them.
FightSystemSave firstSave() {
    return {.level = 1,
            .fightTutorialStep = 1,
            .upgradeTutorialStep = 1,
            .openSafeTutorialStep = 1,
            .earnBulletTutorialStep = 1,
            .gearTutorialStep = 1};
}

// A stored 0 is taken as no count: with 12 saved capos the answer is 12.
int ownedCount(const FightSystemSave& save) {
    return save.totalAmountOfOwnedCapos != 0 ? save.totalAmountOfOwnedCapos : static_cast<int>(save.savedCapos.size());
}

} // namespace

void FightSystemPersistency::saveToJson() {
    if (!fightJsonLoaded) return;

    FightSystemSave save = firstSave();
    save.level = FightLevelManager::level;
    save.savedFormation = FightLevelManager::savedFormation;
    save.savedLastDay = FightManager::lastDay;
    fightTutorialSteps::store(save);
    save.totalAmountOfOwnedCapos = CapoManager::totalAmountOfOwnedCapos;
    save.savedCapos = CapoManager::getSavedCapoList();
    save.savedPlayerCapo = CapoManager::savedPlayerCapo;
    SaveLoadManager::SaveToJSon(FileType::FightSystem, save);
}

void FightSystemPersistency::loadJSON() {
    std::optional<FightSystemSave> stored;
    // The capos are taken in while the file is read, so that whatever they meet in it makes the file damaged.
    const bool isRead = SaveLoadManager::readJSon(FileType::FightSystem, [&stored](const engine::Json& json) {
        stored = engine::fromJson<FightSystemSave>(json);
        CapoManager::SetPlayerCapoSave(stored->savedPlayerCapo);
        CapoManager::SetOwnedCapoList(stored->savedCapos);
    });
    // The save was parsed, but the reading failed after that, so some capos may already be taken
    // in. If the parsing itself fails, `stored` is still empty and this is skipped.
    if (!isRead && stored) {
        // Not half a collection: the game goes on as one that has none yet.
        stored.reset();
        CapoManager::SetOwnedCapoList({});
    }
    const FightSystemSave save = stored.value_or(firstSave());
    // Without a usable save the formation and the last day keep their present values, while the
    // level, the tutorials and the capo count below start afresh.
    if (stored) {
        FightLevelManager::savedFormation = save.savedFormation;
        FightManager::lastDay = save.savedLastDay;
    }
    // A file that is there but damaged must not cost the player the bullets too.
    if (!SaveLoadManager::JsonOrEncryptedFileExists(FileType::FightSystem)) {
        BulletManager::bullets = 0;
        BulletManager::bulletsStored = 0;
        BulletManager::savedMinutes = 0;
    }
    FightLevelManager::level = save.level;
    fightTutorialSteps::restore(save);
    CapoManager::totalAmountOfOwnedCapos = ownedCount(save);
    // Comes last, so that no save can be written from values that are only half restored.
    fightJsonLoaded = true;
}

// Changes no game state, and gives 1 if nothing can be read.
int FightSystemPersistency::GetFightLevelOnly() {
    return readFile().value_or(firstSave()).level;
}

// If nothing can be read, the present count stays.
void FightSystemPersistency::SetTotalAmountOfOwnedCapos() {
    if (const auto stored = readFile()) CapoManager::totalAmountOfOwnedCapos = ownedCount(*stored);
}

} // namespace game
