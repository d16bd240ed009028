/*
 * Runs the fight shop's three tabs. The capo view belongs to the panel from the start, while the
 * other two are instantiated when first chosen and then kept. The flag from the left button panel
 * decides the first tab, and later presses go through the same switch.
 */
#include "game/shop/fightshop/FightSystemShopPanelController.h"

#include "game/foundation/Foundation.h"
#include "game/shop/fightshop/FightSystemLeftButtonPanel.h"

namespace game {
namespace {

constexpr std::array offerViews{"DoubleBullets", "DoubleOfflineBullets", "DailyDelivery", "DoubleLoyalty"};

std::string buttonPath(const std::string& tab) {
    return "BottomBarPanel/ButtonPanel/" + tab + "OfferButton";
}

} // namespace

ENGINE_COMPONENT(FightSystemShopPanelController);

void FightSystemShopPanelController::start() {
    // A null view means that the tab has not been built yet; showTab fills it in.
    tabs = {{"Bullet", nullptr}, {"Capo", child("CapoOfferPanel")}, {"Loyalty", nullptr}};
    get<engine::Button>(buttonPath("Bullet")).onClick.add(this, [this] { OnBulletOfferButtonClicked(); });
    get<engine::Button>(buttonPath("Capo")).onClick.add(this, [this] { OnCapoOfferButtonClicked(); });
    get<engine::Button>(buttonPath("Loyalty")).onClick.add(this, [this] { OnLoyaltyOfferButtonClicked(); });

    // Reading also clears the flag, so one request opens one shop on the bullet tab and the next
    // lands on capos.
    if (std::exchange(FightSystemLeftButtonPanel::offer, false))
        OnBulletOfferButtonClicked();
    else
        OnCapoOfferButtonClicked();
}

void FightSystemShopPanelController::showTab(const std::string& chosen) {
    if (!tabs[chosen]) {
        tabs[chosen] = engine::instantiate(chosen + "OfferPanel", object());
        tabs[chosen]->setSiblingIndex(child("BottomBarPanel").siblingIndex());
    }
    for (const auto& [tab, view] : tabs) {
        // An unbuilt tab has no view to switch, but its mark must still be cleared.
        if (view) view->setActive(tab == chosen);
        child(buttonPath(tab) + "/Selected").setActive(tab == chosen);
    }
}

void FightSystemShopPanelController::setCongratulationPanel(std::string_view offer) const {
    engine::Object& panel = child("CongratulationPanel");
    for (const char* view : offerViews)
        panel.child("Panel").child(view).setActive(view == offer);
    panel.moveToFront();
    panel.setActive(true);
}

} // namespace game
