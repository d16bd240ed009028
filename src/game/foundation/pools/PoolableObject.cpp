/*
 * Returns a pooled object to zero position and rotation, at scale one.
 */
#include "game/foundation/pools/PoolableObject.h"

namespace game {

void PoolableObject::Reset() {
    object().setLocalPosition(engine::Vec2{0});
    object().setRotation(0);
    object().setScale(1);
}

} // namespace game
