#include "game/foundation/Foundation.h"
#include "game/shop/ShopItemsManager.h"

namespace game {

/// As a business opens, brings up the boss-money delivery that is due. What is not collected then is lost.
class BossMoneyDeliveryController : public engine::Component {
    /// Two deliveries or more are paid as one premium delivery of this much a day.
    static constexpr int combinedBossMoney = 450;

    void start() override {
        const std::vector<BossMoneyDelivery>& deliveries = ShopItemsManager::bossMoneyDeliveries;
        if (deliveries.empty()) return;

        const BossMoneyDelivery& first = deliveries.front();
        platform::preferences().setInt(deliveryDaysKey, first.daysDue());
        if (first.isDeliveryAvailable()) {
            if (SceneChangeManager::waitingForStorySceneToLoad) return;

            const BossMoneyDelivery combined{first, combinedBossMoney, true};
            SceneChangeManager::LoadSceneAndStartDialog<BossMoneyDelivery>("BossMoneyDelivery",
                                                                           deliveries.size() > 1 ? combined : first);
        }
        ShopItemsManager::handleBossMoneyDeliveries();
        ShopItemsManager::SaveShopItemsToJSON();
    }
};

ENGINE_COMPONENT(BossMoneyDeliveryController);

} // namespace game
