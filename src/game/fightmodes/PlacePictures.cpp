/*
 * Both kinds of picture lie in one folder, named by the scene's id or the city's key.
 */
#include "game/fightmodes/PlacePictures.h"

namespace game {

engine::Sprite businessPicture(std::string_view sceneId) {
    return engine::Sprite("places/pictures/" + std::string(isBusinessId(sceneId) ? sceneId : firstSceneId));
}

engine::Sprite cityPicture(Location city) {
    return engine::Sprite("places/pictures/" + std::string(cityKey(city)));
}

} // namespace game
