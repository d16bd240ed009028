#pragma once

#include "engine/base/State.h"
#include "game/foundation/panels/PanelControllerBase.h"
#include "game/foundation/state/Location.h"
#include "game/gear/GearCard.h"

namespace game {

/// The pack shop: each city's pack, and the packs that the player has won.
class GearPackInventoryController : public PanelControllerBase {
public:
    // For the tutorial. Only closing the shop clears them.
    static inline bool& gearPackInventoryIsOpen = engine::state(false);
    static inline bool& purchasePanelOpen = engine::state(false);

    static void describe(engine::Binding<GearPackInventoryController>& bind);

    void Refresh();
    void OnExitButtonClicked() override;

private:
    enum class BuyOptions { Ad, Cash, BossMoney };

    void onCreate() override;
    void onEnable() override { Refresh(); }
    engine::Object& slotOf(Location city) const;
    engine::Object& slotOf(GearCard::Rarity rarity) const;
    void onGearCardPackBuyButtonClicked(Location city);
    void onBuyGearPackButtonClicked(BuyOptions option);
    engine::Routine openForVideo();
    void onGearCardPackOpenButtonClicked(GearCard::Rarity rarity);
    void openGearPack(GearCard::Rarity rarity);

    engine::Ref<engine::Object> grid;
    engine::Ref<engine::Object> purchasePanel;
    Location chosenCity = Location::Location1;
};

} // namespace game
