/*
 * Wraps the ordinary purchase panel in three analytics reports: "open" once the window is filled,
 * "close" from the exit button, and "buy" after a successful purchase. A sale ends through end(),
 * which destroys the object without passing the exit handler, so this path does not also report
 * "close".
 */
#include "game/foundation/Foundation.h"
#include "game/foundation/online/analytics/EventTrackingBase.h"
#include "game/shop/offers/panels/OfferPurchasePanel.h"
#include "platform/desktop/Device.h"

namespace game {

/// Sells the end of all videos, and tells analytics what the player made of that.
class RemoveAdsPanelController : public OfferPurchasePanel {
public:
    RemoveAdsPanelController() : OfferPurchasePanel({.product = "removeads", .ending = Ending::Remove}) {}

    void OnExitButtonClicked() override {
        sendCloseEvent();
        closePanel();
    }

    // Static, so the event can be sent without a panel at hand.
    static void sendCloseEvent() { report("close"); }

private:
    void onOpened() override { report("open"); }

    void onPurchased() override {
        report("buy");
        end();
    }

    static void report(const std::string& status) {
        EventTrackingBase::TrackAnalyticsEvent(
            {"adRemovePanel", {{"status", status}, {"appVersion", platform::Device::appVersion}}});
        // The status follows without a separator, as in "adRemovePanelstatusbuy".
        VexLogger::Info("adRemovePanelstatus" + status);
    }
};

ENGINE_COMPONENT(RemoveAdsPanelController);

} // namespace game
