#include "game/foundation/Foundation.h"
#include "game/ui/bars/BottomNavbarController.h"

namespace game {

/// The notice that the fight shop has opened. Its button leads there.
class OffersUnlockedPanelController : public engine::Component {
public:
    static void describe(engine::Binding<OffersUnlockedPanelController>& bind) { ENGINE_BIND(openShopWithOffer); }

    void openShopWithOffer() {
        BottomNavbarController::openShopOffersPanelFromOffersPanel();
        object().destroy();
    }
};

ENGINE_COMPONENT(OffersUnlockedPanelController);

} // namespace game
