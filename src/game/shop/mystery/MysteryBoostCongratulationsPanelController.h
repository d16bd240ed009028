/*
 * Declares the panel that is handed a finished draw to display; both ways of closing it destroy
 * its object.
 */
#pragma once

#include "game/foundation/panels/PanelControllerBase.h"
#include "game/shop/mystery/MysteryBoost.h"

namespace game {

/// Lists what a mystery draw has brought, the rarest first.
class MysteryBoostCongratulationsPanelController : public PanelControllerBase {
public:
    static void describe(engine::Binding<MysteryBoostCongratulationsPanelController>& bind);

    // Only displays: MysteryBoost::open has granted and saved the rewards before it calls this.
    void setCongratulationPanelInfos(std::vector<MysteryBoost> rewards, bool isSuper);
    void closeCongratulationsPanel() { object().destroy(); }
    void OnExitButtonClicked() override { closeCongratulationsPanel(); }

private:
    engine::Ref<engine::Object> congratulationsPanelGrid;
};

} // namespace game
