#pragma once

#include "game/foundation/online/analytics/TutorialStep.h"

namespace game {

/// Reports a step of the fight tutorials, once: a preference of the step's name remembers it.
void reportFirstTime(TutorialStep step);

} // namespace game
