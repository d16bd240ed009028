#pragma once

#include "engine/core/Component.h"

namespace game {

/// Greys the button on its object while the player cannot afford it. The button takes taps all the same.
class InactiveButtonHandler : public engine::Component {
public:
    void ShowInterceptable(bool isInterceptable);
};

} // namespace game
