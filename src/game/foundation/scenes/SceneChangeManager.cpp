/*
 * Moves the game between base scenes and opens or closes the panel scenes on top of them. A full
 * switch runs leaveFor, which writes the preferences and the game save, and then
 * showLoadingScreen, which names the target to LoadingPanelController and adds the loading scene.
 * A panel scene goes another way: open queues an Opening with PanelScenes, whose beginFrame makes
 * the scene active once it is loaded and then runs the callback. UnloadScene notes the scenes on
 * their way out in the same service, and open consults that note.
 */
#include "game/foundation/scenes/SceneChangeManager.h"

#include "engine/Engine.h"
#include "engine/core/Service.h"
#include "engine/graphics/Stage.h"
#include "game/fightmodes/bullets/BulletOfflineManager.h"
#include "game/foundation/Scripts.h"
#include "game/foundation/panels/BackStack.h"
#include "game/foundation/panels/DefaultPanel.h"
#include "game/foundation/saves/SaveHooks.h"
#include "game/foundation/saves/SaveLoadManager.h"
#include "game/foundation/scenes/LoadingPanelController.h"
#include "game/foundation/state/GameManager.h"
#include "game/progression/map/CityMapController.h"
#include "game/social/profile/PlayerProfileBottomNavBarController.h"
#include "platform/files/Preferences.h"

#include <algorithm>

namespace game {
namespace {

using engine::scenes;

constexpr std::string_view loadingScene = "LoadingScene";
constexpr std::string_view fightScene = "FightSystemScene";
constexpr std::string_view reloadKey = "ReloadSameScene";
/// How long a panel's scene may take to load before its panel begins to open: a frame or two.
constexpr double secondsToOpenAPanel = 0.5;

/// Sees the panels' scenes in and out. It belongs to no scene, as the one who asks for a panel may be gone before it.
class PanelScenes : public engine::Service {
public:
    struct Opening {
        engine::SceneRequest request;
        std::function<void(engine::Scene&)> onLoaded;
    };

    bool isLeaving(engine::Scene& scene) const { return std::ranges::count(leaving, engine::Ref(scene)) > 0; }

    std::vector<Opening> openings;
    // Scenes whose unloading has been asked for. Such a scene may still be found by name for a
    // while, so open and UnloadScene look here to tell it from one that stays.
    std::vector<engine::Ref<engine::Scene>> leaving;

private:
    void beginFrame() override {
        std::erase(leaving, nullptr);
        // The queue is taken out before the walk, because a callback may call open and so append
        // to openings. Requests that are not done go back in for the next frame; one that is done
        // but has no scene is dropped.
        for (Opening& opening : std::exchange(openings, {})) {
            if (!opening.request.isDone()) {
                openings.push_back(std::move(opening));
            } else if (const auto scene = opening.request.scene()) {
                // This comes before the callback, so that code in it which asks for the active
                // scene gets the new one.
                scenes().setActive(*scene);
                if (opening.onLoaded) engine::guarded(scene->name(), [&] { opening.onLoaded(*scene); });
            }
        }
    }
};

PanelScenes& panelScenes() {
    return engine::service<PanelScenes>();
}

bool isProductionScene(std::string_view sceneName) {
    return !getSceneIdFromSceneName(sceneName).empty();
}

void showLoadingScreen(std::string_view target) {
    LoadingPanelController::SetSceneToLoad(target);
    // While a switch is under way only its target changes; a second loading scene is not added.
    if (!SceneChangeManager::isSwitching()) scenes().load(loadingScene, engine::LoadMode::Added);
}

} // namespace

ENGINE_COMPONENT(SceneChangeManager);

void SceneChangeManager::describe(engine::Binding<SceneChangeManager>& bind) {
    ENGINE_BIND(LoadScene, LoadSceneAdditive, LoadShopWithPanel, openLeaderboardAndProfileScene, ReplaceAdditiveScene,
                UnloadAllAdditiveScenes, UnloadAllAdditiveScenesAndLoadNewAdditive);
    bind.method("UnloadScene", static_cast<void (*)()>(&UnloadScene));
}

void SceneChangeManager::LoadScene(std::string_view sceneName) {
    if (waitingForStorySceneToLoad) return;
    leaveFor(sceneName);

    // leaveFor has run by now, so even a call for the scene that is open saves the game and
    // empties the back stack.
    if (IsSceneLoaded(sceneName)) {
        const bool isHub = sceneName == "MapScene" || sceneName == "QuarterScene";
        // An open hub stays as it is. Any other open scene is loaded again only if the reload key
        // is present, and the key is deleted so that it works once.
        if (isHub || !platform::preferences().hasKey(reloadKey)) return;
        platform::preferences().deleteKey(reloadKey);
    }
    showLoadingScreen(sceneName);
}

void SceneChangeManager::ReloadScene(std::string_view sceneName) {
    if (waitingForStorySceneToLoad) return;
    leaveFor(sceneName);
    showLoadingScreen(sceneName);
}

void SceneChangeManager::leaveFor(std::string_view sceneName) {
    const bool production = isProductionScene(sceneName);
    // For a scene that is neither a business nor the fight hub, the preference keeps its earlier
    // value.
    if (production || sceneName == fightScene) platform::preferences().setInt("IsProductionScene", production ? 1 : 0);
    if (production)
        platform::preferences().setInt("Location", static_cast<int>(locationOf(getSceneIdFromSceneName(sceneName))));
    else
        engine::clock().setTimeScale(1);

    saveGameData(production);
    CityMapController::IsCityMapActive = false;
    backStack().clearPanelAndScenesDictionary();
}

void SceneChangeManager::LoadMiniGame(MiniGameType type) {
    miniGameType = type;
    LoadScene("MiniGame");
}

void SceneChangeManager::saveGameData(bool loadingProductionScene) {
    if (!findScripts<SaveLoadManager>()) return;

    BulletOfflineManager::setTimeWhenBulletOfflineManagerIsInactive();
    // Set before the save, which records it; set afterwards, the save would hold the value of the
    // previous switch. Without a SaveLoadManager the flag is not touched either.
    GameManager::productionSceneOpen = loadingProductionScene;
    // The scene that is left is saved whole, with the features that it changed.
    const SaveBatch batch;
    SaveLoadManager::saveGameAndScene();
    SaveHooks::callAll(&SaveHooks::saveBeforeSwitch);
}

bool SceneChangeManager::isSwitching() {
    return scenes().isLoaded(loadingScene) || scenes().isLoading(loadingScene);
}

void SceneChangeManager::LoadSceneAdditive(std::string_view sceneName) {
    if (!waitingForStorySceneToLoad) open(sceneName);
}

void SceneChangeManager::open(std::string_view sceneName, std::function<void(engine::Scene&)> onLoaded) {
    const auto present = scenes().find(sceneName);
    // A scene that is leaving does not count as present, so a panel can be opened again while its
    // old copy unloads. In the other cases the call ends here and onLoaded is not kept.
    if ((present && !panelScenes().isLeaving(*present)) || scenes().isLoading(sceneName)) return;
    if (DefaultPanel::fillsTheScreenIn(sceneName)) engine::stage().expectStill(secondsToOpenAPanel);
    panelScenes().openings.push_back({scenes().load(sceneName, engine::LoadMode::Added), std::move(onLoaded)});
}

void SceneChangeManager::LoadShopWithPanel(std::string_view panelName) {
    platform::preferences().setString("PanelToOpen", panelName);
    open("ShopScene");
}

void SceneChangeManager::openLeaderboardAndProfileScene(bool leaderboardIsFirstScene) {
    PlayerProfileBottomNavBarController::isLeaderboardOpeningScene = leaderboardIsFirstScene;
    LoadSceneAdditive("PlayerProfile");
}

void SceneChangeManager::ReplaceAdditiveScene(std::string_view sceneName) {
    UnloadScene();
    open(sceneName);
}

void SceneChangeManager::UnloadScene(engine::Scene& scene) {
    const bool isPanelScene = &scene != &scenes().kept() && &scene != &scenes().base() && scene.name() != loadingScene;
    if (!isPanelScene || panelScenes().isLeaving(scene)) return;

    // Noted before the unloading is asked for, so that a second call for the same scene returns
    // above.
    panelScenes().leaving.emplace_back(scene);
    scenes().unload(scene);
}

void SceneChangeManager::UnloadAllAdditiveScenes() {
    for (int index = 1; index < scenes().count(); ++index)
        UnloadScene(scenes().at(index));
}

void SceneChangeManager::UnloadAllAdditiveScenesAndLoadNewAdditive(std::string_view sceneName) {
    backStack().clearPanelAndScenesDictionary();
    UnloadAllAdditiveScenes();
    LoadSceneAdditive(sceneName);
}

} // namespace game
