/*
 * Shows one slot for each voucher stack and turns a confirmed choice into cash. A tap on a slot
 * leads to `confirm`, which remembers the stack's name and shows the expected payout; the yes
 * button leads to `useChosenVoucher`, which takes the voucher, pays, saves and moves on to the
 * congratulation scene. The slots are built once in `start` and are not refreshed, as the scene is
 * unloaded after a successful use.
 */
#include "game/idle/boosts/InstantCashInventoryPanelController.h"

#include "game/foundation/Foundation.h"
#include "game/idle/IdleManager.h"
#include "game/idle/boosts/InstantCashManager.h"
#include "game/ui/rewards/CongratulationsInfo.h"

namespace game {

using engine::Text;

ENGINE_COMPONENT(InstantCashInventoryPanelController);

void InstantCashInventoryPanelController::describe(engine::Binding<InstantCashInventoryPanelController>& bind) {
    bind.inherit<PanelControllerBase>();
    ENGINE_BIND(availableItemsGrid, confirmPanel);
}

void InstantCashInventoryPanelController::start() {
    onTap(this, "Tabs/PowerUpsTab", [] { SceneChangeManager::ReplaceAdditiveScene("BoostInventoryScene"); });
    onTap(this, confirmPanel->get<engine::Button>("YesButton"), &InstantCashInventoryPanelController::useChosenVoucher);

    const auto& vouchers = InstantCashManager::getInstance().availableItemsList;
    child("ICText").setActive(vouchers.empty());
    for (const InstantCash& voucher : vouchers)
        addSlot(voucher);
}

void InstantCashInventoryPanelController::addSlot(const InstantCash& voucher) {
    engine::Object& slot = engine::instantiate("idle/ItemSlot", availableItemsGrid);
    slot.setName(voucher.name);
    slot.get<Text>("Duration").setText(InstantCash::TimeSpanToString(static_cast<double>(voucher.durationInSeconds)));
    slot.get<Text>("Left").setText(std::to_string(voucher.amount) + " " + localize("left"));
    // The lambda holds its own copy of the voucher, so a tap does not depend on a reference into
    // the manager's list, which can move or lose its elements.
    onTap(this, slot.get<engine::Button>("Button"), [this, voucher] { confirm(voucher); });
}

void InstantCashInventoryPanelController::confirm(const InstantCash& voucher) {
    chosenName = voucher.name;
    const double reward = voucher.rewardAt(IdleManager::current()->CalculateIdleCash());
    confirmPanel->get<Text>("Text").setText(localize("652") + " " + shortAmountInSentence(reward) + " " +
                                            localize("total_cash"));
    confirmPanel->setActive(true);
}

void InstantCashInventoryPanelController::useChosenVoucher() {
    confirmPanel->setActive(false);
    // The voucher leaves its stack before any cash is paid. If the stack is gone by now, nothing
    // comes back and nothing is paid.
    const auto voucher = InstantCashManager::getInstance().useInstantCashItemInList(std::exchange(chosenName, {}));
    if (!voucher) return;

    // Computed afresh from the present cash rate, so it can differ from the sum in the question if
    // the rate changed while that was open.
    const double reward = voucher->rewardAt(IdleManager::current()->CalculateIdleCash());
    GameManager::addCashMoney(reward);
    // One save after both steps covers the voucher's removal and the payout together.
    SaveLoadManager::Save();
    unloadScene();
    SceneChangeManager::LoadCongratulationScene(CongratulationsInfo{"Cash", reward});
}

} // namespace game
