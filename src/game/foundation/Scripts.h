#pragma once

#include "engine/core/Scenes.h"

namespace game {

/// A manager on the base scene's "Scripts" object; empty where the scene has none.
template <class T>
engine::Ref<T> findScripts() {
    if (engine::scenes().count() == 0) return nullptr;
    return engine::scenes().base().holder().find<T>("Scripts");
}

/// The same where it must be there. Throws otherwise.
template <class T>
T& scripts() {
    return engine::scenes().base().holder().get<T>("Scripts");
}

} // namespace game
