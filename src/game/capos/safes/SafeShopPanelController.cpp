#include "game/capos/safes/SafeShopPanelController.h"

#include "engine/Engine.h"
#include "game/story/StoryQuestManager.h"

namespace game {

ENGINE_COMPONENT(SafeShopPanelController);

void SafeShopPanelController::describe(engine::Binding<SafeShopPanelController>& bind) {
    ENGINE_BIND(objectsToDisable);
}

void SafeShopPanelController::start() {
    constexpr int firstKeyShopChapter = 5;
    if (StoryQuestManager::chapterCounter >= firstKeyShopChapter) return;
    for (const auto& part : objectsToDisable) {
        part->setActive(false);
    }
}

} // namespace game
