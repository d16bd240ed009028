/*
 * Runs the buttons on a locked floor. start settles once whether the floor is fought for or
 * bought; for a bought one, showPrices then refreshes the prices twice a second. Both ways of
 * paying read the price again at the tap and open the floor through the floor stack only if the
 * payment succeeds.
 */
#include "game/idle/floors/FloorUnlockPanel.h"

#include "game/foundation/Foundation.h"
#include "game/idle/IdleManager.h"
#include "game/idle/floors/FloorController.h"
#include "game/idle/units/FloorIdle.h"
#include "game/shop/Payments.h"
#include "game/story/StoryQuestManager.h"
#include "game/ui/widgets/PriceButton.h"

namespace game {

using engine::Button;

ENGINE_COMPONENT(FloorUnlockPanel);

void FloorUnlockPanel::describe(engine::Binding<FloorUnlockPanel>& bind) {
    ENGINE_BIND(floor, cashButton, superCashButton, fightButton);
}

void FloorUnlockPanel::start() {
    // Floors 3, 5, 7 and so on are fought for; floors 1, 2 and 4 are bought.
    const bool byFight = isWonByFight(floor->floorNumber());
    get<engine::Text>("Title").setText(localize(byFight ? "TakeFloor" : "OpenFloor", floor->floorNumber()));
    fightButton->setActive(byFight);
    cashButton->setActive(!byFight);
    superCashButton->setActive(false);

    onTap(this, cashButton->get<Button>(), &FloorUnlockPanel::unlockWithCash);
    onTap(this, superCashButton->get<Button>(), &FloorUnlockPanel::unlockWithBossMoney);
    if (byFight) return;

    showPrices();
    every(0.5, [this] { showPrices(); });
}

// The boss money button stays hidden until the chapter counter is above 0.
void FloorUnlockPanel::showPrices() {
    if (!isLive()) return;

    cashButton->get<PriceButton>().setPrice(IdleManager::current()->getUnlockCash(floor->thisIdle));
    superCashButton->setActive(StoryQuestManager::chapterCounter > 0);
    superCashButton->get<PriceButton>().setPrice(IdleManager::current()->getUnlockSuperCash(floor->thisIdle));
}

void FloorUnlockPanel::unlockWithCash() {
    IdleManager& hub = *IdleManager::current();
    // Asked before paying, so that no cash is taken while the floor cannot be opened.
    if (!hub.floorStack().canUnlockFloor()) return;

    if (payCash(hub.getUnlockCash(floor->thisIdle))) hub.floorStack().UnlockFloor();
}

void FloorUnlockPanel::unlockWithBossMoney() {
    IdleManager& hub = *IdleManager::current();
    if (!hub.floorStack().canUnlockFloor()) return;

    const int price = hub.getUnlockSuperCash(floor->thisIdle);
    if (payBossMoney(price, BossMoneyPurchase::FloorUnlock)) hub.floorStack().UnlockFloor();
}

} // namespace game
