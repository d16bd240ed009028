/*
 * Switches the glow over once more than two seconds have passed since the last switch, looking for
 * it below this object first, then beside it.
 */
#include "game/idle/managers/ActivateManagerGlow.h"

#include "engine/Engine.h"

namespace game {

ENGINE_COMPONENT(ActivateManagerGlow);

void ActivateManagerGlow::onCreate() {
    glow = find("ManagerGlow");
    if (!glow) glow = child("../ManagerGlow");
}

void ActivateManagerGlow::update() {
    constexpr double blinkSeconds = 2;
    if (engine::clock().time() - oldTime <= blinkSeconds) return;

    oldTime = engine::clock().time();
    glow->setActive(!glow->isActiveSelf());
}

} // namespace game
