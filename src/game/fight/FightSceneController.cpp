#include "game/fight/FightSceneController.h"

#include "engine/graphics/PagesAhead.h"
#include "game/fight/FightManager.h"
#include "game/fight/display/FightSystemLibrary.h"
#include "game/fight/display/FighterDisplayController.h"
#include "game/fight/display/PopNumberQueue.h"
#include "game/fight/results/RaidRetries.h"
#include "game/fightmodes/hub/FightEntry.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/online/analytics/AttributionStart.h"
#include "game/foundation/pools/ObjectPoolController.h"
#include "game/foundation/saves/TutorialSettings.h"

namespace game {
namespace {

/// Values of the preference "FirstStart".
constexpr int profileToCreate = 1;
constexpr int firstFightPrepared = 2;
constexpr int firstFightOver = 3;

/// The fight whose ground `start` lays under the board, or the hub's; none where the scene goes on to the business.
std::optional<FightModes> fightOnOpening() {
    if (TutorialSettings::GetInt(firstSceneId) >= 1) return requestedFight().value_or(FightModes::FunFight);
    const int firstStart = platform::preferences().getInt("FirstStart");
    if (firstStart == profileToCreate || firstStart == firstFightPrepared) return FightModes::StoryFight;
    return std::nullopt;
}

/// The scene's file names no ground for its board: `start` lays the one of the fight that it opens on.
std::vector<std::string> groundShownOnOpening() {
    const std::optional<FightModes> fight = fightOnOpening();
    if (!fight) return {};
    return {FightManager::backdropOf(*fight)};
}

const engine::PicturesPickedOnOpening ground("FightSystemScene", &groundShownOnOpening);

} // namespace

ENGINE_COMPONENT(FightSceneController);

const FightSystemLibrary& FightSceneController::GetFightSystemLibrary() {
    return scripts<FightSystemLibrary>();
}

void FightSceneController::ActivatePools() {
    ObjectPoolController::OpenNewPool(PopNumberQueue::poolLabel, "fight/effects/PopText", 20, 50);
    ObjectPoolController::OpenNewPool(FighterDisplayController::plainShotKey, "fight/effects/SingleShot", 5, 100);
}

engine::Object& FightSceneController::overlay() {
    return engine::scenes().base().holder().child("GUIOverlayCanvas");
}

void FightSceneController::start() {
    ActivatePools();
    RaidRetries::resetOnNewDay();

    const int firstStart = platform::preferences().getInt("FirstStart");
    if (TutorialSettings::GetInt(firstSceneId) >= 1) {
        engine::instantiate("FightMenuPanel", overlay());
    } else if (firstStart == profileToCreate) {
        engine::instantiate("CreatePlayerProfile", overlay());
        scripts<FightManager>().InitBackGround(FightModes::StoryFight);
    } else if (firstStart == firstFightPrepared) {
        initFirstFight();
    } else if (firstStart == firstFightOver) {
        // Won, but quit before the first business opened: it still waits.
        SceneChangeManager::LoadScene(sceneNameOf(firstSceneId));
    }
}

void FightSceneController::initFirstFight() {
    FightLevelManager::isStoryFight = true;
    enterFight(FightModes::StoryFight);

    AttributionStart::sendEvent("Tutorial", "7", "FirstFight1");
    platform::preferences().setInt("FirstStart", firstFightPrepared);
}

} // namespace game
