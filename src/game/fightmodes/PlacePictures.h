#pragma once

#include "engine/graphics/Sprite.h"
#include "game/foundation/state/Location.h"

namespace game {

/// An id that is no business gives the first one's.
engine::Sprite businessPicture(std::string_view sceneId);
engine::Sprite cityPicture(Location city);

} // namespace game
