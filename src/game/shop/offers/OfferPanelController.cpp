/*
 * Lists the offers of a fixed table and decides once a second which rows are visible, so that they
 * come and go as windows open, end or are bought. Taps and timers are wired once at the start, and
 * refreshing only switches objects on and off. A tap hands the offer to IAPOfferManager, which
 * opens it.
 */
#include "game/foundation/Foundation.h"
#include "game/foundation/panels/PanelControllerBase.h"
#include "game/shop/ShopItemsManager.h"
#include "game/shop/offers/IAPOfferManager.h"
#include "game/shop/offers/OfferCountdown.h"
#include "game/shop/offers/OfferWindows.h"

namespace game {
namespace {

struct OfferRow {
    std::string_view name;
    IAPOffers offer;
    /// Otherwise it is on sale until it is bought.
    bool isTimed = true;

    bool isShown() const {
        if (!isTimed) return !OfferWindows::isBought(offer);
        // The starter offer stays back while the capo offer still has time left. A capo offer that
        // never began counts as passed and does not block it.
        if (offer == IAPOffers::StarterOfferBonus && !OfferWindows::hasPassed(IAPOffers::CapoOffer)) return false;
        return OfferWindows::isOpen(offer);
    }
};

// Each offer listed here needs a case in OfferWindows::isBought, which throws for others, and a
// template in IAPOfferManager for the tap.
constexpr std::array offerRows{
    OfferRow{"Offer1", IAPOffers::DoubleIncomeBonus},      OfferRow{"Offer2", IAPOffers::RemoveAdsBonus, false},
    OfferRow{"Offer3", IAPOffers::UniqueCapoOffer},        OfferRow{"Offer4", IAPOffers::StarterOfferBonus},
    OfferRow{"Offer5", IAPOffers::RemoveBlockades, false}, OfferRow{"Offer6", IAPOffers::SafeOffer},
    OfferRow{"Offer7", IAPOffers::MightyCapoOffer},        OfferRow{"Offer8", IAPOffers::CapoOffer},
};

} // namespace

/// The list of the open offers, which greets a player who has been away. Each row opens its offer over the list.
class OfferPanelController : public PanelControllerBase {
    void start() override {
        for (const OfferRow& row : offerRows)
            setUp(row);
        refresh();
        run(keepFresh());
    }

    engine::Object& objectOf(const OfferRow& row) const { return child("ContentPanel").child(row.name); }

    void setUp(const OfferRow& row) {
        const IAPOffers offer = row.offer;
        onTap(this, objectOf(row).get<engine::Button>(), [offer] { IAPOfferManager::InstantiateIAPOffer(offer); });

        engine::Object& timer = objectOf(row).child("TimeBackground");
        timer.setActive(row.isTimed);
        // A row without a deadline keeps its timer hidden and gives it nothing to follow.
        if (!row.isTimed) return;
        timer.get<OfferCountdown>("TimerText").follow([offer] {
            return ShopItemsManager::getRemainingPackageTime(offer);
        });
    }

    engine::Routine keepFresh() {
        for (;;) {
            co_await engine::realSeconds(1);
            refresh();
        }
    }

    void refresh() {
        // Showing the list ends the new-session state that IAPOfferManager requires before it
        // brings the list up.
        IAPOfferManager::newSessionStarted = false;
        for (const OfferRow& row : offerRows)
            objectOf(row).setActive(row.isShown());
        child("NoOffers").setActive(std::ranges::none_of(offerRows, &OfferRow::isShown));
    }
};

ENGINE_COMPONENT(OfferPanelController);

} // namespace game
