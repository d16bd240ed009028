/*
 * Binds the two end colours that the gradient mixes.
 */
#include "game/ui/decor/MakeGradient.h"

#include "engine/Engine.h"

namespace game {

ENGINE_COMPONENT(MakeGradient);

void MakeGradient::describe(engine::Binding<MakeGradient>& bind) {
    ENGINE_BIND(StartColor, EndColor);
}

} // namespace game
