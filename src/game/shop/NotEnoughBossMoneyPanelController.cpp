/*
 * Binds a single action, which unloads the panel's own scene before it asks for the shop, loaded
 * additively so that other scenes stay.
 */
#include "game/shop/NotEnoughBossMoneyPanelController.h"

#include "game/foundation/Foundation.h"

namespace game {

ENGINE_COMPONENT(NotEnoughBossMoneyPanelController);

void NotEnoughBossMoneyPanelController::describe(engine::Binding<NotEnoughBossMoneyPanelController>& bind) {
    bind.inherit<PanelControllerBase>();
    ENGINE_BIND(loadShopScene);
}

void NotEnoughBossMoneyPanelController::loadShopScene() {
    unloadScene();
    SceneChangeManager::LoadSceneAdditive("ShopScene");
}

} // namespace game
