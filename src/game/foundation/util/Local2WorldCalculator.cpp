/*
 * Finds the scales on the first call, taking twice the gauge's position as its size in world
 * units.
 */
#include "game/foundation/util/Local2WorldCalculator.h"

#include "engine/core/Scenes.h"

namespace game {

engine::Vec2 Local2WorldCalculator::scales() {
    if (!measured) {
        const engine::Object& gauge = engine::getObject("DebugObject");
        measured = gauge.size() / (2.0f * gauge.worldPosition());
    }
    return *measured;
}

} // namespace game
