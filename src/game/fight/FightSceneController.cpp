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

/// What the scene brings up as it starts, as far as the player has come.
enum class Opening { Hub, ProfileToCreate, FirstFight, FirstBusiness, None };

Opening openingOf() {
    if (TutorialSettings::GetInt(firstSceneId) >= 1) return Opening::Hub;
    switch (platform::preferences().getInt("FirstStart")) {
    case profileToCreate: return Opening::ProfileToCreate;
    case firstFightPrepared: return Opening::FirstFight;
    case firstFightOver: return Opening::FirstBusiness;
    default: return Opening::None;
    }
}

/// The fight whose ground the opening lays under the board; none where the scene goes on to the business.
std::optional<FightModes> groundLaidBy(Opening opening) {
    switch (opening) {
    case Opening::Hub: return requestedFight().value_or(FightModes::FunFight);
    case Opening::ProfileToCreate:
    case Opening::FirstFight: return FightModes::StoryFight;
    default: return std::nullopt;
    }
}

/// The scene's file names no ground for its board: `start` lays the one of the fight that it opens on.
std::vector<std::string> groundShownOnOpening() {
    const std::optional<FightModes> fight = groundLaidBy(openingOf());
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

    switch (openingOf()) {
    case Opening::Hub: engine::instantiate("FightMenuPanel", overlay()); break;
    case Opening::ProfileToCreate:
        engine::instantiate("CreatePlayerProfile", overlay());
        scripts<FightManager>().InitBackGround(FightModes::StoryFight);
        break;
    case Opening::FirstFight: initFirstFight(); break;
    case Opening::FirstBusiness:
        // Won, but quit before the first business opened: it still waits.
        SceneChangeManager::LoadScene(sceneNameOf(firstSceneId));
        break;
    case Opening::None: break;
    }
}

void FightSceneController::initFirstFight() {
    FightLevelManager::isStoryFight = true;
    enterFight(FightModes::StoryFight);

    AttributionStart::sendEvent("Tutorial", "7", "FirstFight1");
    platform::preferences().setInt("FirstStart", firstFightPrepared);
}

} // namespace game
