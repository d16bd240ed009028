#pragma once

#include "game/foundation/panels/PanelControllerBase.h"

namespace game {

/// The counter of the `HeistShop`, with its question before a purchase and its two answers.
class HeistShopPanelController : public PanelControllerBase {
public:
    static void describe(engine::Binding<HeistShopPanelController>& bind);

private:
    void start() override;
    void update() override;

    void instantiateShopItems();
    void addShopItem(int slot);
    void showWhatIsOffered() const;
    void OpenConfirmPanel(int slot);
    void OpenInfoPanel() const;
    void buyChosenItem() const;
    void setCongratulationPanel(int slot) const;

    /// Its children are the slots.
    engine::Ref<engine::Object> itemList;
    engine::Ref<engine::Object> confirmPanel;
    int chosenSlot = 0;
};

} // namespace game
