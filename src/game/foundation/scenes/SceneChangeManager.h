#pragma once

#include "engine/base/State.h"
#include "engine/core/Scenes.h"
#include "game/foundation/panels/IStartDialog.h"

namespace game {

enum class MiniGameType { COMPETITIVE, STORY };

/// Switches from one base scene to another through the loading screen, and opens and closes the scenes of panels.
/// Every operation is class-wide; the component on "Scripts" is there for buttons to name.
class SceneChangeManager : public engine::Component {
public:
    static void describe(engine::Binding<SceneChangeManager>& bind);

    /// Set by the story while a dialogue is about to open. Meanwhile full switches are dropped, and so are the
    /// openings marked "guarded" below.
    static inline bool& waitingForStorySceneToLoad = engine::state(false);
    /// What the scene "MiniGame" starts with.
    static inline auto& miniGameType = engine::state(MiniGameType::COMPETITIVE);

    /// Saves, and goes to another base scene. One that is open already is not loaded again.
    static void LoadScene(std::string_view sceneName);
    /// The same, even if it is open.
    static void ReloadScene(std::string_view sceneName);
    static void LoadMiniGame(MiniGameType type);
    /// From a full switch until its target is there.
    static bool isSwitching();
    /// What a full switch writes before it leaves, for a caller that loads the next base scene itself. The game save
    /// remembers whether that scene is a business, where the next start then opens.
    static void saveGameData(bool loadingProductionScene);

    /// Guarded. Opens a panel's scene, unless it is open already.
    static void LoadSceneAdditive(std::string_view sceneName);
    /// Opens a panel's scene and hands `argument` to its `IStartDialog<T>`. Not guarded.
    template <class T>
    static void LoadSceneAndStartDialog(std::string_view sceneName, std::type_identity_t<T> argument) {
        open(sceneName, [argument = std::move(argument)](engine::Scene& scene) {
            const auto panel = scene.holder().findInChildren<IStartDialog<T>>(engine::Inactive::Include);
            if (!panel) throw std::logic_error("no panel of this scene takes such an argument");
            panel->startDialog(argument);
        });
    }
    static void LoadStorySequence() { open("StorySequence"); }
    static void LoadShopWithPanel(std::string_view panelName);
    static void openLeaderboardAndProfileScene(bool leaderboardIsFirstScene);
    /// Guarded, as is the next. They take a `CongratulationsInfo`.
    template <class Info>
    static void LoadCongratulationScene(Info info) {
        if (!waitingForStorySceneToLoad) LoadSceneAndStartDialog<Info>("Congratulations", std::move(info));
    }
    template <class Info>
    static void ReplaceAdditiveSceneAndStartCongratulation(Info info) {
        if (!waitingForStorySceneToLoad) UnloadScene();
        LoadCongratulationScene(std::move(info));
    }
    static void ReplaceAdditiveScene(std::string_view sceneName);

    /// The active panel scene. These never unload the base scene.
    static void UnloadScene() { UnloadScene(engine::scenes().active()); }
    static void UnloadScene(engine::Scene& scene);
    static void UnloadAllAdditiveScenes();
    static void UnloadAllAdditiveScenesAndLoadNewAdditive(std::string_view sceneName);
    static bool IsSceneLoaded(std::string_view sceneName) { return engine::scenes().isLoaded(sceneName); }

private:
    static void open(std::string_view sceneName, std::function<void(engine::Scene&)> onLoaded = {});
    static void leaveFor(std::string_view sceneName);
};

} // namespace game
