#pragma once

#include "game/fight/CapoField.h"
#include "game/fight/results/ResultPanel.h"

namespace game {

/// After a loss or a tie: try again, give up, or go and make the squad stronger.
class DefeatPanel : public ResultPanel {
public:
    /// Points at a safe that can be opened, else at a capo that can be levelled.
    void HandleUpgradeButtonsAfterLoss(const CapoFields& squad);

private:
    void start() override;
    void OnUpgradeCapoButtonClicked() { openCapoInventory(false); }
    void OnCollectCapoButtonClicked() { openCapoInventory(true); }
    void openCapoInventory(bool withSafeShop);
};

} // namespace game
