/*
 * Shows a text in a scene of its own: startMessageScene requests the scene and hands over the
 * message, which startDialog writes into the label.
 */
#include "game/ui/panels/MessageSceneController.h"

#include "game/foundation/Foundation.h"

namespace game {

ENGINE_COMPONENT(MessageSceneController);

void MessageSceneController::startMessageScene(std::string message) {
    if (SceneChangeManager::waitingForStorySceneToLoad) return;
    SceneChangeManager::LoadSceneAndStartDialog<std::string>(messageSceneName, std::move(message));
}

// Loading counts as open, so the answer is already true before the scene has appeared.
bool MessageSceneController::isPanelOpen() {
    return engine::scenes().isLoaded(messageSceneName) || engine::scenes().isLoading(messageSceneName);
}

void MessageSceneController::startDialog(std::string message) {
    get<engine::Text>("MessageText").setText(message);
}

engine::Ref<engine::Button> MessageSceneController::getExitButton() {
    return find<engine::Button>("OKButton");
}

} // namespace game
