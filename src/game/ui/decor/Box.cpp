/*
 * Turns requests to open into animator triggers, and in each late update moves both lights to the
 * glow origin, so that they follow it.
 */
#include "game/ui/decor/Box.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"

namespace game {

ENGINE_COMPONENT(Box);

void Box::describe(engine::Binding<Box>& bind) {
    ENGINE_BIND(_glowOrigin, _glow, _idleGlow, _onBoxOpenEvent, OpenBox, SkipToOpenBoxState, OnBoxOpenedEvent);
}

void Box::OpenBox() {
    get<engine::Animator>().setTrigger("OpenBox");
}

void Box::SkipToOpenBoxState() {
    get<engine::Animator>().setTrigger("SkipToOpenBoxState");
}

void Box::lateUpdate() {
    if (!_glowOrigin) return;

    for (const auto& light : {_glow, _idleGlow}) {
        // Either light may be unset; the other still follows.
        if (light) light->setWorldPosition(_glowOrigin->worldPosition());
    }
}

} // namespace game
