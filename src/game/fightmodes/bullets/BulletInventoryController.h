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

    engine::Routine watchVideo();
    void onBossMoneyButtonClicked();
    void takeGrant();
    void updateTexts();

    void setAvailableItemsContents();
    void useItem(const std::string& itemName);

    engine::Ref<engine::Object> grantPanel;
    engine::Ref<engine::Object> itemList;
};

} // namespace game
