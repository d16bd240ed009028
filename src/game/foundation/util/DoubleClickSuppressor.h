#pragma once

#include "engine/base/State.h"

namespace game {

/// One guard for all buttons of the game: a tap that follows any other too soon is ignored.
class DoubleClickSuppressor {
public:
    /// True when the tap must be ignored. Ask once for each tap: a second question is always answered with true.
    static bool suppress();

private:
    static inline double& lastTime = engine::state(0.0);
};

} // namespace game
