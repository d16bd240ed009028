#pragma once

#include "game/foundation/panels/PanelControllerBase.h"

namespace game {

/// Bullets without a fight: the `BulletGrant`, the player's instant bullets, and the way to the exchange.
class BulletInventoryController : public PanelControllerBase {
public:
    static void describe(engine::Binding<BulletInventoryController>& bind);
    static bool isUnlocked();

private:
    void start() override;
    void update() override;

    void onFreeButtonClicked();
    /// The video's grant.
    void OnBonusButtonClicked();
    engine::Routine watchVideo();
    void onBossMoneyButtonClicked();
    /// Pays the grant that is on offer.
    void CollectBullets();
    void updateTexts();
    void openRemoveAdsPanel();
    void OpenBulletShopButton();

    void setAvailableItemsContents();
    /// Uses one instant bullet item of that kind.
    void OnButtonClicked(const std::string& itemName);

    engine::Ref<engine::Object> grantPanel;
    engine::Ref<engine::Object> itemList;
};

} // namespace game
