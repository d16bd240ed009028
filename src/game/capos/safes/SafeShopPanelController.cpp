/*
 * Turns off one of two sets when it starts: the key shop before chapter 5, its decoration from
 * then on. A chapter gained later changes nothing until the next start.
 */
#include "game/capos/safes/SafeShopPanelController.h"

#include "engine/Engine.h"
#include "game/story/StoryQuestManager.h"

namespace game {

ENGINE_COMPONENT(SafeShopPanelController);

void SafeShopPanelController::describe(engine::Binding<SafeShopPanelController>& bind) {
    ENGINE_BIND(objectsToDisable, objectsUntilThen);
}

void SafeShopPanelController::start() {
    constexpr int firstKeyShopChapter = 5;
    const bool hasKeyShop = StoryQuestManager::chapterCounter >= firstKeyShopChapter;
    for (const auto& part : hasKeyShop ? objectsUntilThen : objectsToDisable) {
        part->setActive(false);
    }
}

} // namespace game
