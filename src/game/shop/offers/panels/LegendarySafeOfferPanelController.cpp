#include "engine/Engine.h"
#include "game/foundation/text/CommonTexts.h"
#include "game/shop/offers/OfferCountdown.h"
#include "game/shop/offers/OfferWindows.h"
#include "game/shop/offers/panels/OfferPurchasePanel.h"
#include "game/shop/offers/panels/OfferView.h"

namespace game {

/// Follows the player's first legendary capo out of a safe. Its ten minutes only hurry the player: it sells after them.
class LegendarySafeOfferPanelController : public OfferPurchasePanel {
public:
    LegendarySafeOfferPanelController() : OfferPurchasePanel({.product = "legendarysafeoffertest"}) {}

private:
    void onOpened() override { view().countdown->follow(&secondsLeft, &countdownText); }

    static double secondsLeft() {
        return OfferWindows::secondsLeftSinceFirstSeen("LegendarySafeOffer", std::chrono::minutes(10));
    }
};

ENGINE_COMPONENT(LegendarySafeOfferPanelController);

} // namespace game
