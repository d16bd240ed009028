#pragma once

#include "engine/core/Component.h"

namespace game {

/// Makes its child "UnlockWithFightButton" lead to the fight for the floor that it is on.
class FloorBlockController : public engine::Component {
    void start() override;
    void OnFightButtonClicked();
};

} // namespace game
