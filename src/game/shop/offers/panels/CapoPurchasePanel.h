#pragma once

#include "game/capos/collection/Capo.h"
#include "game/capos/safes/SafeRarityTypes.h"
#include "game/shop/offers/panels/OfferPurchasePanel.h"

namespace game {

/// An offer that comes with a capo. The capo is drawn and saved with the payment; the panel, if it is still there,
/// then shows it coming out of a safe, and ends when that is collected.
class CapoPurchasePanel : public OfferPurchasePanel {
protected:
    using Draw = CapoPtr (*)();

    CapoPurchasePanel(Terms terms, SafeRarityTypes safe, Draw draw);

    /// How the reveal presents what was granted.
    virtual CapoGrant presented(const CapoGrant& grant) const { return grant; }

private:
    std::function<void()> extraGrant() override;
    void onPurchased() override;

    SafeRarityTypes safe;
    Draw draw;
    std::shared_ptr<CapoGrant> granted = std::make_shared<CapoGrant>();
};

} // namespace game
