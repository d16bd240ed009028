/*
 * Builds the page of super managers from the current state and keeps its changing parts up to
 * date. `showManagers` sorts the managers into a hired and an unhired list and then writes the
 * counts above them. The diamond balance and the VIP panel are refreshed every frame instead. A
 * tap on an entry opens the level panel, which calls `showManagers` again after a purchase.
 */
#include "game/idle/managers/InventoryControllerSuperManager.h"

#include "game/foundation/Foundation.h"
#include "game/idle/managers/LevelPanelControllerSuperManager.h"
#include "game/idle/managers/ManagerLooks.h"
#include "game/idle/managers/SuperManagerController.h"
#include "game/shop/ShopItemsManager.h"
#include <fmt/format.h>

namespace game {

using engine::Button;
using engine::Text;

ENGINE_COMPONENT(InventoryControllerSuperManager);

void InventoryControllerSuperManager::describe(engine::Binding<InventoryControllerSuperManager>& bind) {
    bind.inherit<PanelControllerBase>();
    ENGINE_BIND(content, levelPopUpPanel);
}

void InventoryControllerSuperManager::start() {
    onTap(this, "DiamondsPanel", [] { SceneChangeManager::LoadShopWithPanel("Diamonds"); });
    onTap(this, content->get<Button>("VIPManagerPanel/PurchaseButton"),
          [] { SceneChangeManager::LoadShopWithPanel("vezazFamily"); });
    showManagers();
    update();
}

void InventoryControllerSuperManager::update() {
    setDiamondBalanceText();
    // Checked every frame, so the offer disappears by itself once the index becomes 1.
    content->child("VIPManagerPanel").setActive(ShopItemsManager::vezazClubIndex != 1);
}

void InventoryControllerSuperManager::setDiamondBalanceText() {
    get<Text>("DiamondsPanel/DiamondText").setText(std::to_string(GameManager::getDiamonds()));
}

void InventoryControllerSuperManager::showManagers() {
    // Both lists are emptied first, so repeated calls make no duplicates, and a manager hired
    // since the last call moves to the other list.
    content->child("OwnedSuperManagerPanel").destroyChildren();
    content->child("NotOwnedSuperManagerPanel").destroyChildren();
    for (const SuperManagerObject& manager : SuperManagerController::getAllSuperManagers()) {
        const bool isHired = manager.isSuperManagerUnlocked();
        instantiateNewSuperManagerPrefab(
            content->child(isHired ? "OwnedSuperManagerPanel" : "NotOwnedSuperManagerPanel"), manager);
    }
    SetHiredText();
}

void InventoryControllerSuperManager::SetHiredText() {
    const auto all = SuperManagerController::getAllSuperManagers();
    const auto hired = std::ranges::count_if(all, &SuperManagerObject::isSuperManagerUnlocked);
    content->get<Text>("HiredCount/Text").setText(fmt::format("{} {}/{}", localize("1183"), hired, all.size()));
    // Both counts stand against the full number: with 2 of 6 hired the texts end in 2/6 and 4/6.
    // The signed size matches the signed count that is subtracted.
    content->get<Text>("NotHiredCount/Text")
        .setText(fmt::format("{} {}/{}", localize("1184"), std::ssize(all) - hired, all.size()));
}

void InventoryControllerSuperManager::instantiateNewSuperManagerPrefab(engine::Object& parent,
                                                                       const SuperManagerObject& manager) {
    const bool isHired = manager.isSuperManagerUnlocked();
    engine::Object& entry = engine::instantiate("idle/SuperManagerEntry", parent);
    entry.setName(manager.managerName);

    entry.get<engine::Image>("Window/Image").setSprite(managerLooks::profile(manager));
    // Without saturation the portrait of a manager who is not hired turns grey.
    entry.get<engine::Image>("Window/Image").setSaturation(isHired ? 1 : 0);
    entry.get<Text>("Name").setText(manager.managerName);
    entry.get<Text>("CategoryPanel/CategoryText").setText(localize(engine::enumName(manager.idleType)));
    entry.get<Text>("Level/Text").setText(std::to_string(manager.level));
    // The level and the lock exclude each other, so exactly one of the two is active.
    entry.child("Level").setActive(isHired);
    entry.child("LockedPanel").setActive(!isHired);
    // The name is captured as a copy, because `manager` is a reference that need not outlive this
    // call. The panel looks the manager up again by that name.
    onTap(this, entry.get<Button>(), [this, name = manager.managerName] { levelPopUpPanel->startDialog(name); });
}

} // namespace game
