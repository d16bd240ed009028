#pragma once

#include "game/foundation/panels/PanelControllerBase.h"

namespace game {

/// Shows the offline earnings doubled or tripled, and pays them when it is closed.
class CollectBoostRewards : public PanelControllerBase {
public:
    void InitInstance(double earnings, int factor);
    void OnExitButtonClicked() override;
};

} // namespace game
