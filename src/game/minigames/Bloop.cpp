/*
 * Registers the effect and exposes `SelfDestruct` for its clip to call.
 */
#include "game/minigames/Bloop.h"

#include "engine/Engine.h"

namespace game {

ENGINE_COMPONENT(Bloop);

void Bloop::describe(engine::Binding<Bloop>& bind) {
    ENGINE_BIND(SelfDestruct);
}

} // namespace game
