/*
 * Passes the boost's state and cool-down share on to the animator.
 */
#include "game/ui/bars/FastForwardButton.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"

namespace game {

ENGINE_COMPONENT(FastForwardButton);

void FastForwardButton::SetButtonState(BUTTONSTATE newState) {
    state = newState;
    // The animator's "State" relies on the enum's order: idle 0, active 1, cooldown 2.
    get<engine::Animator>().setInt("State", static_cast<int>(state));
}

void FastForwardButton::SetCooldownFactor(float factor) {
    get<engine::Animator>().setFloat("CooldownFactor", factor);
}

} // namespace game
