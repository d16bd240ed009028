#pragma once

#include "engine/base/State.h"
#include "game/shop/offers/panels/OfferPurchasePanel.h"
#include "game/shop/offers/server/ShopOffer.h"

namespace game {

/// Shows the server's offer item by item, and sells it.
class TimeLimitedOffersPanelController : public OfferPurchasePanel {
public:
    TimeLimitedOffersPanelController() : OfferPurchasePanel({.product = "timelimitedoffer"}) {}

    /// For the opener, before the panel's first frame.
    void fillTimelimitedOffersPanel(const ShopOffer& offer);
    void OnExitButtonClicked() override;

    /// False while one is open, and for the rest of the run once one has been bought.
    static inline bool& timeLimitedOfferPanelcanBeOpened = engine::state(true);

private:
    void update() override;
    std::function<void()> extraGrant() override;

    void fillPowerUpInfos();
    void fillChestInfos();
    void fillInstantCashInfos();
    void addItem(std::string_view topImage, const std::string& picture, const std::string& text);

    ShopPackage package;
};

} // namespace game
