/*
 * Turns a task into navigation: one switch tells whether a way is offered, the other takes it.
 * Tasks about a unit of a business go through a helper that first gets the player into the right
 * business and, once there, acts on the unit itself. The remaining tasks load a scene, lay a panel
 * over the current one, move the camera or trigger the production boost.
 */
#include "game/story/panel/QuestGoTo.h"

#include "game/foundation/Foundation.h"
#include "game/idle/IdleManager.h"
#include "game/idle/units/ElevatorController.h"
#include "game/idle/units/FloorIdle.h"
#include "game/idle/units/MoneyTransportController.h"
#include "game/story/QuestHeadStart.h"
#include "game/ui/bars/SwitchCamera.h"

namespace game {

namespace {

using enum TaskType;

// A business that is not available yet has no scene to enter, so the map takes its place.
void goToBusiness(const std::string& sceneId) {
    SceneChangeManager::LoadScene(GameManager::isSceneAvailable(sceneId) ? sceneNameOf(sceneId) : "MapScene");
}

// The branches exclude each other: from another business a call only loads the scene, and it takes
// a second call from there to open the unit. UNLOCK_FLOOR and a LEVEL_FLOOR task on a locked floor
// have no level button to press, so they end in the camera move.
void goToUnit(const QuestTask& task) {
    const IdleManager& business = scripts<IdleManager>();
    if (task.scene != GameManager::getActiveSceneId())
        goToBusiness(task.scene);
    else if (task.taskType == LEVEL_ELEVATOR)
        business.elevator().OnLevelButtonClicked();
    else if (task.taskType == LEVEL_BASE)
        business.transport().OnLevelButtonClicked();
    else if (task.taskType == LEVEL_FLOOR && !isAboutLockedFloor(task))
        business.getFloorIdle(task.specialIndicator)->OnLevelButtonClicked();
    else
        scripts<SwitchCamera>().lerpToBottom();
}

} // namespace

// A type without a case, such as EARN_CASH or HIRE_MANAGERS, offers no way.
bool isButtonActive(const QuestTask& task) {
    switch (task.taskType) {
    case LEVEL_FLOOR:
    case UNLOCK_FLOOR:
    case LEVEL_ELEVATOR:
    case LEVEL_BASE:
    case REMOVE_BLOCKADE:
    case AUTOMATE_FLOOR:
    case AUTOMATE_ELEVATOR:
    case AUTOMATE_BASE:
    case UNLOCK_NEW_LOCATION:
    case UNLOCK_NEW_CITY:
    case UPGRADE_LOCATION:
    case EARN_BULLETS:
    case WIN_FIGHTS:
    case WIN_FUN_FIGHTS:
    case REACH_BULLET_FIGHT_STAGE:
    case UNLOCK_CAPO:
    case SPECIAL_ACTIVATE_MANAGER_BOOST:
    case SPECIAL_BOOST_PRODUCTION:
    case SPECIAL_USE_POWERUP:
    case SPECIAL_BUY_FOR_BOSS_MONEY:
    case SPECIAL_OPEN_CHESTS:
    case SPECIAL_OPEN_CARDPACK:
    case SPECIAL_CRAFT_POSTERCARD:
    case SPECIAL_PLAY_REVOLVER:
    case DoRacketeering: return true;
    default: return false;
    }
}

void goToTask(const QuestTask& task) {
    switch (task.taskType) {
    case LEVEL_FLOOR:
    case UNLOCK_FLOOR:
    case LEVEL_ELEVATOR:
    case LEVEL_BASE: goToUnit(task); break;
    // These only move the camera of the scene that is open; no scene is loaded.
    case REMOVE_BLOCKADE:
    case AUTOMATE_FLOOR: scripts<SwitchCamera>().lerpToBottom(); break;
    case AUTOMATE_ELEVATOR:
    case AUTOMATE_BASE: scripts<SwitchCamera>().lerpToTop(); break;
    case UNLOCK_NEW_LOCATION:
    case UNLOCK_NEW_CITY: SceneChangeManager::LoadScene("MapScene"); break;
    case UPGRADE_LOCATION: goToBusiness(task.scene); break;
    case EARN_BULLETS:
    case WIN_FIGHTS:
    case WIN_FUN_FIGHTS:
    case REACH_BULLET_FIGHT_STAGE:
    case UNLOCK_CAPO:
    case SPECIAL_OPEN_CARDPACK:
    case SPECIAL_CRAFT_POSTERCARD: SceneChangeManager::LoadScene("FightSystemScene"); break;
    case SPECIAL_BOOST_PRODUCTION: IdleManager::OnBoostButtonClicked(); break;
    case SPECIAL_USE_POWERUP: SceneChangeManager::LoadSceneAdditive("BoostInventoryScene"); break;
    case SPECIAL_OPEN_CHESTS: SceneChangeManager::LoadSceneAdditive("ChestInventory"); break;
    case SPECIAL_PLAY_REVOLVER: SceneChangeManager::LoadSceneAdditive("RevolverScene"); break;
    default: break;
    }
}

} // namespace game
