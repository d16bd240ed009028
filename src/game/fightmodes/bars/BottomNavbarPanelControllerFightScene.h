#pragma once

#include "engine/base/State.h"
#include "engine/core/Component.h"

namespace game {

/// The frame of the squad bar. It drops out of sight while a fight runs, and leads to the capos and the help.
class BottomNavbarPanelControllerFightScene : public engine::Component {
public:
    /// The capo inventory was opened from here, and refills the squad bar when it closes.
    static inline bool& initFromFight = engine::state(false);

    void handleBottomNavbarState(bool abilityProgressbarActive);

private:
    void start() override;
    /// From the chapter of the capo inventory on, its button takes the place of the help.
    void handleInfoActivation();
    void addButtonListeners();
    static void openCapoInventory();
    static void openInfoPanel();
};

} // namespace game
