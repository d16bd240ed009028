#pragma once

#include "game/foundation/panels/PanelControllerBase.h"

namespace game {

class InstantCash;

/// The instant-cash vouchers. Using one asks first, and says what it would pay.
class InstantCashInventoryPanelController : public PanelControllerBase {
public:
    static void describe(engine::Binding<InstantCashInventoryPanelController>& bind);

private:
    void start() override;
    void addSlot(const InstantCash& voucher);
    void confirm(const InstantCash& voucher);
    void useChosenVoucher();

    engine::Ref<engine::Object> availableItemsGrid;
    engine::Ref<engine::Object> confirmPanel;
    std::string chosenName;
};

} // namespace game
