#include "game/fightmodes/PlacePictures.h"

namespace game {

engine::Sprite businessPicture(std::string_view sceneId) {
    return engine::Sprite("places/pictures/" + std::string(isBusinessId(sceneId) ? sceneId : firstSceneId));
}

engine::Sprite cityPicture(Location city) {
    constexpr std::array names{"NewYork", "Chicago", "Hollywood", "LasVegas", "Miami"};
    return engine::Sprite(std::string("places/pictures/") + names.at(static_cast<std::size_t>(city) - 1));
}

} // namespace game
