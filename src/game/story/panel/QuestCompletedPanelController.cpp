/*
 * Puts a two-second limit on the note from the moment it is created, and lays the quest list over
 * the current scene when the bound handler runs.
 */
#include "game/story/panel/QuestCompletedPanelController.h"

#include "game/foundation/Foundation.h"

namespace game {

ENGINE_COMPONENT(QuestCompletedPanelController);

void QuestCompletedPanelController::describe(engine::Binding<QuestCompletedPanelController>& bind) {
    ENGINE_BIND(LoadQuestScene);
}

void QuestCompletedPanelController::onCreate() {
    constexpr double secondsShown = 2;
    object().destroyAfter(secondsShown);
}

void QuestCompletedPanelController::LoadQuestScene() {
    SceneChangeManager::LoadSceneAdditive("QuestScene");
}

} // namespace game
