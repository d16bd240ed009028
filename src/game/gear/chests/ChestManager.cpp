#include "game/gear/chests/ChestManager.h"

#include "game/foundation/saves/GameSaveData.h"
#include "game/foundation/saves/SaveHooks.h"

namespace game {
namespace {

const AddSaveHooks saveHooks({
    .writeGameSave = [](GameSaveData& save) { save.chestInfo = ChestManager::chestInfo; },
    .readGameSave = [](const GameSaveData& save) { ChestManager::chestInfo = save.chestInfo; },
});

} // namespace

bool ChestManager::ownsAnyChest() {
    return std::max({woodenchests, commonchests, rarechests, epicchests, legendarychests}) > 0;
}

} // namespace game
