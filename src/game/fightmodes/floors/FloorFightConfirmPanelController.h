#pragma once

#include "game/foundation/panels/PanelControllerBase.h"

namespace game {

/// Offers the two ways to take a floor from the gang that holds it: on the board, or settled on the spot.
class FloorFightConfirmPanelController : public PanelControllerBase {
public:
    /// Takes the floor's identifier: -1 for the first, -2 for the second and so on.
    void Init(int floorNumber);
    /// Waits while an automatic fight runs, which closes this panel in the end.
    void OnExitButtonClicked() override;

private:
    void StartFight() const;
    void StartAutoFight();

    /// From 1.
    int thisIdleOfFloorToBeUnlocked = 0;
    engine::Ref<engine::Object> autoFight;
};

} // namespace game
