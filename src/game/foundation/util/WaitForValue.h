#pragma once

#include "engine/core/Routine.h"

namespace game {

/// Waits until `function` returns `value`.
template <class Function, class T>
engine::Wait WaitForValue(Function function, T value) {
    return engine::until([function, value] { return function() == value; });
}

} // namespace game
