#pragma once

#include "engine/base/State.h"
#include "engine/core/Component.h"

namespace game {

/// The bar along the bottom of a business, of the fight hub and of the capo inventory. It wires those of its buttons
/// that the scene has, and hides the ones that the player has not come to yet.
///
/// Where a panel is opened with a flag, true lays it over the capo inventory and false over the fight hub.
class BottomNavbarController : public engine::Component {
public:
    static inline bool& isCapoInventoryBaseScene = engine::state(false);

    static void describe(engine::Binding<BottomNavbarController>& bind);

    static void setParentTransform(bool overCapoInventory) { isCapoInventoryBaseScene = overCapoInventory; }

    static void openShopOffersPanel(bool overCapoInventory);
    static void openShopOffersPanelFromOffersPanel() { openShopOffersPanel(false); }
    void safeInventoryPanel(bool overCapoInventory);
    /// For callers whose own button has passed the double-click guard already.
    void OpenSafeInventoryPanelWithoutCheck(bool overCapoInventory);
    static void bulletsPanelPanel(bool overCapoInventory);
    static void openCapoInventory();
    static void openGearInventory();

    /// On the safes' button; the bar keeps it up to date.
    engine::Ref<engine::Object> exclamationMark;
    engine::Ref<engine::Object> exclamationMarkShop;

private:
    void onEnable() override;
    void start() override;
    void update() override;

    void wire(std::string_view buttonPath, std::function<void()> action);
    void show(std::string_view buttonPath, bool shown) const;
    void toggleMapPanel();

    engine::Ref<engine::Object> shopOffersButton;
    engine::Ref<engine::Object> safeInventoryButton;
    engine::Ref<engine::Object> gearInventoryButtonTransform;
    bool mapFlag = false;
};

} // namespace game
