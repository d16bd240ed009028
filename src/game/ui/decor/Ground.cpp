/*
 * Applies the configured crust sprite and earth tint once, on creation, so both image references
 * must be set by then.
 */
#include "game/ui/decor/Ground.h"

#include "engine/Engine.h"

namespace game {

ENGINE_COMPONENT(Ground);

void Ground::describe(engine::Binding<Ground>& bind) {
    ENGINE_BIND(GroundTile, GroundTop, GroundColorTint, GroundTopSprite);
}

void Ground::onCreate() {
    GroundTop->setSprite(GroundTopSprite);
    GroundTile->setColor(GroundColorTint);
}

} // namespace game
