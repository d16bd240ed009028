/*
 * Closes the panel's own scene and then loads another one additively; the two bound actions differ
 * only in the scene name they pass on.
 */
#include "game/shop/NotEngoughCash.h"

#include "game/foundation/Foundation.h"

namespace game {

ENGINE_COMPONENT(NotEngoughCash);

void NotEngoughCash::describe(engine::Binding<NotEngoughCash>& bind) {
    bind.inherit<PanelControllerBase>();
    ENGINE_BIND(SwitchScene, OpenExplanation);
}

void NotEngoughCash::giveWayTo(std::string_view sceneName) {
    unloadScene();
    SceneChangeManager::LoadSceneAdditive(sceneName);
}

} // namespace game
