/*
 * Shows the picture and name of the active business, and its button loads that business's scene
 * again.
 */
#include "game/fightmodes/floors/FloorClaimedVictoryPanelController.h"

#include "game/fight/FightManager.h"
#include "game/fightmodes/PlacePictures.h"
#include "game/foundation/Foundation.h"

namespace game {

ENGINE_COMPONENT(FloorClaimedVictoryPanelController);

void FloorClaimedVictoryPanelController::start() {
    const std::string& sceneId = GameManager::getActiveSceneId();
    get<engine::Image>("Place/LocationImage").setSprite(businessPicture(sceneId));
    get<engine::Text>("Place/Name/Text").setText(businessName(sceneId));
    onTap(this, "GoBackButton", &FloorClaimedVictoryPanelController::ClosePanel);
}

void FloorClaimedVictoryPanelController::ClosePanel() {
    // A second tap while the scene is changing must not load it twice or report the panel closed
    // again.
    if (SceneChangeManager::isSwitching()) return;

    SceneChangeManager::LoadScene(sceneNameOf(GameManager::getActiveSceneId()));
    scripts<FightManager>().handlePanelClosed();
}

} // namespace game
