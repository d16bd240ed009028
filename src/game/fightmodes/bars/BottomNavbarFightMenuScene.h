#pragma once

#include "engine/core/Component.h"

namespace game {

/// The reminders and the lock on the hub's bottom bar. The buttons' work is done by the `BottomNavbarController`
/// beside it.
class BottomNavbarFightMenuScene : public engine::Component {
private:
    void update() override;
};

} // namespace game
