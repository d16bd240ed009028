#pragma once

#include "engine/core/Component.h"
#include "game/capos/shards/KeyShop.h"

namespace game {

/// The lower half of the safe shop: the day's offers of keys and shards, and those that the player holds. Its windows
/// are its children, and each acts on whatever it was last opened for.
class CapoShardPanelController : public engine::Component {
public:
    static void describe(engine::Binding<CapoShardPanelController>& bind);

    void buyOffer();
    void openInfoPanel();
    void onReloadButtonClicked();
    void useInventoryItem();
    void SelectCapo();

private:
    void start() override;
    void update() override;

    void reloadPanel();
    void instantiateOffers();
    void instantiateInventory();
    void setReload();
    void setOfferPanel(const engine::Object& card, const FightSystemShopOffer& offer);
    void setInventoryObj(const engine::Object& card, const KeyShop::Item& item);
    engine::Object& openWindow(std::string_view name) const;
    void closeWindow(std::string_view name) const;

    void openConfirmPanel(const FightSystemShopOffer& offer);
    void setConfirmPanelReRoll();
    void onInventoryItemClicked(const KeyShop::Item& item);
    void openSelectCapoPannel();
    /// Forgets the choice.
    void CloseSelectCapoPanel();
    void onCapoButtonClicked(const CapoPtr& capo);
    void redeem();

    /// The part of the scrolling list that this shop fills.
    engine::Ref<engine::Object> keyOffers;
    FightSystemShopOffer shownOffer;
    KeyShop::Item shownItem;
    CapoPtr chosenCapo;
};

} // namespace game
