#pragma once

#include "game/foundation/panels/PanelControllerBase.h"

namespace game {

/// The shop of the fight screens, with a tab each for bullets, capos and loyalty.
class FightSystemShopPanelController : public PanelControllerBase {
public:
    void OnBulletOfferButtonClicked() { showTab("Bullet"); }
    void OnCapoOfferButtonClicked() { showTab("Capo"); }
    void OnLoyaltyOfferButtonClicked() { showTab("Loyalty"); }

    /// Confirms a purchase with the view of that name.
    void setCongratulationPanel(std::string_view offer) const;

private:
    void start() override;
    void showTab(const std::string& chosen);

    std::map<std::string, engine::Ref<engine::Object>> tabs;
};

} // namespace game
