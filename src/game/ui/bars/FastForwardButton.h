#pragma once

#include "engine/core/Component.h"

namespace game {

/// The face of the fast-forward button. Its animator shows whether the boost is ready, running or cooling down.
class FastForwardButton : public engine::Component {
public:
    enum class BUTTONSTATE { idle, active, cooldown };

    BUTTONSTATE buttonState() const { return state; }
    void SetButtonState(BUTTONSTATE newState);
    /// The share of the cool-down that has passed.
    void SetCooldownFactor(float factor);

private:
    BUTTONSTATE state = BUTTONSTATE::idle;
};

} // namespace game
