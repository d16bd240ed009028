#pragma once

#include "engine/core/Component.h"

namespace engine {

/// Cuts everything on and below its object to the object's upright rectangle, for the eye and for taps.
class Mask : public Component {};

} // namespace engine
