#pragma once

#include "engine/core/Object.h"

namespace game::tutorials {

/// Arrows and controls that a scene may leave out are simply not there to switch.
inline void show(const engine::Ref<engine::Object>& object, bool shown) {
    if (object) object->setActive(shown);
}

inline void hide(const engine::Ref<engine::Object>& object) {
    show(object, false);
}

} // namespace game::tutorials
