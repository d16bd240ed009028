/*
 * Works out how far a task has come from the state of the game instead of from reports. A task's
 * scene leads to a record, live for the open business and saved for others, and the task's type
 * picks the unit or figure in it that answers the question. Tasks with a level or stage get a
 * number, the rest 1 for done or 0.
 */
#include "game/story/QuestHeadStart.h"

#include "game/capos/collection/CapoManager.h"
#include "game/fight/lineups/FightLevelManager.h"
#include "game/fightmodes/FightSystemPersistency.h"
#include "game/foundation/Scripts.h"
#include "game/foundation/saves/SaveData.h"
#include "game/foundation/saves/SaveLoadManager.h"
#include "game/foundation/state/GameManager.h"
#include "game/foundation/state/GameSceneManager.h"
#include "game/foundation/state/ProductionHub.h"
#include "game/shop/ShopItemsManager.h"
#include "game/story/StoryQuestManager.h"

namespace game {

namespace {

using enum TaskType;

/// As much of a floor's, the elevator's or the base's record as tasks ask about.
struct UnitState {
    int idleLevel = 0;
    // -1 stands for no manager, which is also the answer for a unit without a record.
    int managerIndex = -1;
    /// Only a floor's record has it: the elevator and the base are never locked.
    bool unlocked = false;

    SAVED_FIELDS(idleLevel, managerIndex, later(unlocked))
};

/// The open business as it stands now, any other as it was saved.
std::optional<SaveData> recordOf(const std::string& sceneId) {
    const auto hub = findScripts<ProductionHub>();
    // Without a hub there is no live state to ask, so even the open business is then read from its
    // save.
    if (!hub || sceneId != GameSceneManager::GetSceneId()) return SaveLoadManager::getSaveDataForSceneId(sceneId);

    SaveData record;
    hub->writeSceneSave(record);
    return record;
}

// Empty if the business has no save or the floor is not in it. Any type that is not about the
// elevator or the base is treated as a floor's.
std::optional<UnitState> unitOf(const QuestTask& task) {
    const std::optional<SaveData> record = recordOf(task.scene);
    if (!record) return std::nullopt;

    if (task.taskType == LEVEL_ELEVATOR || task.taskType == AUTOMATE_ELEVATOR)
        return engine::fromJson<UnitState>(record->savedElevatorIdleProps);
    if (task.taskType == LEVEL_BASE || task.taskType == AUTOMATE_BASE)
        return engine::fromJson<UnitState>(record->savedBaseIdleProps);

    const auto floors = engine::fromJson<std::vector<UnitState>>(record->savedHellIdles);
    // Floor -1 is index 0 and floor -3 is index 2. An indicator of 0 gives -1, which turns into a
    // huge unsigned number and fails the range check below.
    const auto index = static_cast<std::size_t>(-task.specialIndicator - 1);
    return index < floors.size() ? std::optional(floors[index]) : std::nullopt;
}

// Null if the game has no info on the business; the unlock tasks take that as not yet unlocked.
const SceneInfo* businessOf(const QuestTask& task) {
    GameManager::updateCurrentSceneInfo();
    return GameManager::getSceneInfo(task.scene);
}

bool isAlreadyDone(const QuestTask& task) {
    const SceneInfo* business = businessOf(task);
    switch (task.taskType) {
    case UNLOCK_FLOOR: return unitOf(task).value_or(UnitState{}).unlocked;
    case AUTOMATE_FLOOR:
    case AUTOMATE_ELEVATOR:
    case AUTOMATE_BASE: return unitOf(task).value_or(UnitState{}).managerIndex != -1;
    case REMOVE_BLOCKADE:
        // Blockades are numbered upwards, so the task for number 2 is done at a BlockadeNumber of
        // 2 or more.
        return ShopItemsManager::blockadeRemover || (business && business->BlockadeNumber >= task.specialIndicator);
    case UPGRADE_LOCATION: return business && business->PrestigeCounter >= task.specialIndicator;
    case UNLOCK_NEW_LOCATION:
    case UNLOCK_NEW_CITY: return business != nullptr;
    // The tutorial may lead to the first ladder fight before its task comes up.
    case WIN_FIGHTS:
    case WIN_FUN_FIGHTS: return StoryQuestManager::chapterCounter == 1 && funFightLevel() > 1;
    default: return false;
    }
}

} // namespace

double headStartOf(const QuestTask& task) {
    switch (task.taskType) {
    case LEVEL_FLOOR:
    case LEVEL_ELEVATOR:
    case LEVEL_BASE: {
        const std::optional<UnitState> unit = unitOf(task);
        // Levels are stored from 0 and shown from 1: a stored 4 counts as 5, and a missing unit as
        // 0.
        return unit ? unit->idleLevel + 1 : 0;
    }
    // The ladder starts at level 1, so a player who has won nothing there has reached 0 stages.
    case REACH_BULLET_FIGHT_STAGE: return funFightLevel() - 1;
    default: return isAlreadyDone(task) ? 1 : 0;
    }
}

bool isAboutLockedFloor(const QuestTask& task) {
    const SceneInfo* business = task.scene.empty() ? nullptr : businessOf(task);
    // Floor -3 needs three open floors: with two, 2 < 3 and it is still locked. A task without a
    // scene or with an unknown business is not held to be locked.
    return business && business->NumUnlockedFloors < -task.specialIndicator;
}

int funFightLevel() {
    // Until the fight system is set up its level field is not filled, so the level is fetched
    // through the save instead.
    if (CapoManager::capoManagerInitialized) return FightLevelManager::level;
    return FightSystemPersistency::GetFightLevelOnly();
}

} // namespace game
