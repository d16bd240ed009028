#pragma once

#include "game/foundation/panels/PanelControllerBase.h"

namespace game {

/// The result of a floor fight won by hand. It leads back to the business, where the floor opens.
class FloorClaimedVictoryPanelController : public PanelControllerBase {
public:
    void OnExitButtonClicked() override { ClosePanel(); }

private:
    void start() override;
    void ClosePanel();
};

} // namespace game
