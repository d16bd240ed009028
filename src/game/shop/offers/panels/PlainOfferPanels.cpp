// The offers that need nothing but their terms.

#include "engine/Engine.h"
#include "game/shop/offers/panels/OfferPurchasePanel.h"

namespace game {

// Gives only a product, so no reference price is set, nothing is added to the grant, and the panel
// closes after the sale.
struct OneTimeOfferPanelController : OfferPurchasePanel {
    OneTimeOfferPanelController() : OfferPurchasePanel({.product = "onetimeoffer"}) {}
};
ENGINE_COMPONENT(OneTimeOfferPanelController);

// Sells "welcomepack" itself, the product whose price SafeOfferPanelController shows as its
// reference.
struct WelcomeBackPackPanelController : OfferPurchasePanel {
    WelcomeBackPackPanelController() : OfferPurchasePanel({.product = "welcomepack"}) {}
};
ENGINE_COMPONENT(WelcomeBackPackPanelController);

// Remove destroys the object after the sale, so showing the offer again takes a new instance.
struct WeeklyOfferPanelController : OfferPurchasePanel {
    WeeklyOfferPanelController() : OfferPurchasePanel({.product = "weeklyoffer", .ending = Ending::Remove}) {}
};
ENGINE_COMPONENT(WeeklyOfferPanelController);

// Its product is "mafiaclubpackoffer", distinct from the "mafiaclubpack" of the premium pass panel
// below.
struct FamilyMembershipPanelController : OfferPurchasePanel {
    FamilyMembershipPanelController() : OfferPurchasePanel({.product = "mafiaclubpackoffer"}) {}
};
ENGINE_COMPONENT(FamilyMembershipPanelController);

/// The season pass holds it as its hidden child "FamilyMembership", and shows it from its premium button.
struct PurchasePremiumPassPanelController : OfferPurchasePanel {
    // Keeps the default Close, since Remove would destroy the child that the premium button has to
    // show.
    PurchasePremiumPassPanelController() : OfferPurchasePanel({.product = "mafiaclubpack"}) {}
};
ENGINE_COMPONENT(PurchasePremiumPassPanelController);

// With Stay, end() does nothing: the window remains open after a purchase, and its buy button is
// left as it was.
struct SafeOfferPanelController : OfferPurchasePanel {
    SafeOfferPanelController()
        : OfferPurchasePanel({.product = "safeoffer", .reference = "welcomepack", .ending = Ending::Stay}) {}
};
ENGINE_COMPONENT(SafeOfferPanelController);

// Derives from OfferPurchasePanel directly, so no capo is drawn here and no safe reveal follows;
// the product alone decides what is granted.
struct LegendaryCapoOfferPanelController : OfferPurchasePanel {
    LegendaryCapoOfferPanelController() : OfferPurchasePanel({.product = "bigcapooffertest"}) {}
};
ENGINE_COMPONENT(LegendaryCapoOfferPanelController);

struct CardPackPanelController : OfferPurchasePanel {
    CardPackPanelController() : OfferPurchasePanel({.product = "smallcardpackoffer"}) {}
};
ENGINE_COMPONENT(CardPackPanelController);

struct RemoveBlockadeController : OfferPurchasePanel {
    RemoveBlockadeController() : OfferPurchasePanel({.product = "removebarriers"}) {}
};
ENGINE_COMPONENT(RemoveBlockadeController);

// Sells "removebarriersbonus", a separate product from the "removebarriers" of the panel above.
struct BlockadeRemoverBonusPanelController : OfferPurchasePanel {
    BlockadeRemoverBonusPanelController() : OfferPurchasePanel({.product = "removebarriersbonus"}) {}
};
ENGINE_COMPONENT(BlockadeRemoverBonusPanelController);

struct DoubleIncomeBonusPanelController : OfferPurchasePanel {
    DoubleIncomeBonusPanelController() : OfferPurchasePanel({.product = "doubleincomebonus"}) {}
};
ENGINE_COMPONENT(DoubleIncomeBonusPanelController);

struct RemoveAdsBonusPanelController : OfferPurchasePanel {
    RemoveAdsBonusPanelController() : OfferPurchasePanel({.product = "removeadsbonus"}) {}
};
ENGINE_COMPONENT(RemoveAdsBonusPanelController);

} // namespace game
