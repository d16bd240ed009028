#include "game/foundation/Foundation.h"
#include "game/shop/ShopItemsManager.h"

namespace game {

/// The fight menu's entry for the daily bullet delivery. It shows only while there is something to collect.
class DailyDeliveryController : public engine::Component {
public:
    static void describe(engine::Binding<DailyDeliveryController>& bind) { ENGINE_BIND(openDailyDelivery); }

    static void openDailyDelivery() { SceneChangeManager::LoadSceneAdditive("DailyDeliveryOffer"); }

private:
    void start() override {
        DailyDelivery& delivery = ShopItemsManager::GetDailyDelivery();
        // Until it is emptied, a delivery that has ended would keep the next one from being sold.
        if (delivery.endDate != 0 && delivery.hasEnded()) {
            delivery = {};
            ShopItemsManager::SaveShopItemsToJSON();
        }
        if (delivery.endDate != 0) platform::preferences().setInt(deliveryDaysKey, delivery.daysDue());
        object().setActive(delivery.isDeliveryAvailable());
    }
};

ENGINE_COMPONENT(DailyDeliveryController);

} // namespace game
