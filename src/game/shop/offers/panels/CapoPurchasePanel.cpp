/*
 * Sells offers that bring a capo, with one small component per offer naming the product, the safe
 * and the draw function. The base class runs the purchase and takes the extra grant from here,
 * which draws the capo and leaves the result in a shared slot. After success the panel reads that
 * slot for the reveal, so the grant has to run before the purchase reports back.
 */
#include "game/shop/offers/panels/CapoPurchasePanel.h"

#include "engine/Engine.h"
#include "game/capos/cards/CapoReveal.h"
#include "game/capos/collection/CapoManager.h"
#include "game/capos/safes/CapoDraws.h"

namespace game {

// The draw function is only stored here and runs with the grant. The safe affects the reveal, not
// which capo is drawn.
CapoPurchasePanel::CapoPurchasePanel(Terms terms, SafeRarityTypes safe, Draw draw)
    : OfferPurchasePanel(terms), safe(safe), draw(draw) {}

std::function<void()> CapoPurchasePanel::extraGrant() {
    // Copies the shared slot and the function pointer instead of this, so the grant can still
    // write its result after the panel is destroyed.
    return [result = granted, drawCapo = draw] { *result = CapoManager::grant(drawCapo()); };
}

void CapoPurchasePanel::onPurchased() {
    CapoReveal::open(safe, {presented(*granted)}).onCollected.add(this, [this] { end(); });
}

struct StarterOfferPanelController : CapoPurchasePanel {
    StarterOfferPanelController()
        : CapoPurchasePanel({.product = "starteroffer", .reference = "welcomepack"}, SafeRarityTypes::RareSafe,
                            &CapoDraws::drawPackEpic) {}
};
ENGINE_COMPONENT(StarterOfferPanelController);

// Remove makes end() destroy the object once the revealed capo is collected.
struct CapoOfferPanelController : CapoPurchasePanel {
    CapoOfferPanelController()
        : CapoPurchasePanel(
              {.product = "bigcapooffertimetest", .reference = "bigcapooffertest", .ending = Ending::Remove},
              SafeRarityTypes::LegendarySafe, &CapoDraws::drawPackLegendary) {}
};
ENGINE_COMPONENT(CapoOfferPanelController);

// Without a reference, start() leaves the struck-out price alone, so this window needs none.
struct MightyCapoOfferPanelController : CapoPurchasePanel {
    MightyCapoOfferPanelController()
        : CapoPurchasePanel({.product = "mightycapooffertest"}, SafeRarityTypes::LegendarySafe,
                            &CapoDraws::drawPackLegendary) {}
};
ENGINE_COMPONENT(MightyCapoOfferPanelController);

} // namespace game
