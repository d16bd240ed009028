/*
 * Runs the page of packs from the buy button through the confirm window and the payment to the
 * reveal of the capos won. Each pack gets its handlers once, at creation, while its visibility is
 * worked out again whenever the page is enabled and after each purchase. The purchase is a
 * coroutine: it waits for the shop, then for the player to close the congratulation window.
 */
#include "game/capos/packs/CapoShopInventoryController.h"

#include "game/capos/cards/CapoReveal.h"
#include "game/capos/collection/CapoManager.h"
#include "game/capos/inventory/CapoInventoryController.h"
#include "game/capos/packs/CapoPack.h"
#include "game/capos/safes/CapoDraws.h"
#include "game/fightmodes/hub/FightMenuPanelController.h"
#include "game/foundation/Foundation.h"
#include "game/shop/ShopItemsManager.h"

#include <algorithm>

namespace game {

ENGINE_COMPONENT(CapoShopInventoryController);

void CapoShopInventoryController::describe(engine::Binding<CapoShopInventoryController>& bind) {
    ENGINE_BIND(packs, bonusCapoPanel, openBonusCapoExplanationPanel, onExitButtonClicked);
}

void CapoShopInventoryController::onCreate() {
    for (const auto& pack : packs) {
        // The handlers hold the pack itself, so they don't depend on its index in the list.
        pack->get<engine::Button>("BuyButton").onClick.add(this, [pack] { openOfferPanel(pack); });
        onTap(this, pack->confirmPanel->get<engine::Button>("ConfirmButton"),
              [this, pack] { runUntilDestroyed(buyCapoOffer(pack)); });
    }
}

void CapoShopInventoryController::onEnable() {
    if (!ShopManager::IsInitialized()) ShopManager::InitializePurchasing();
    showPacksOnSale();
    // Clears the request while reading it, so the big pack's window doesn't pop up again at the
    // next visit.
    if (std::exchange(FightMenuPanelController::openWithOffer, false)) child("Windows/BigConfirm").setActive(true);
}

void CapoShopInventoryController::openBonusCapoExplanationPanel() {
    if (!DoubleClickSuppressor::suppress()) engine::instantiate("FreeCapoPanel", child("Windows"));
}

void CapoShopInventoryController::showPacksOnSale() {
    for (const auto& pack : packs) {
        pack->object().setActive(!pack->isBought());
    }
    child("BoughtText").setActive(std::ranges::all_of(packs, [](const auto& pack) { return pack->isBought(); }));
    bonusCapoPanel->setActive(!ShopItemsManager::didFirstPurchase);
}

void CapoShopInventoryController::openOfferPanel(engine::Ref<CapoPack> pack) {
    pack->confirmPanel->setActive(true);
}

engine::Routine CapoShopInventoryController::buyCapoOffer(engine::Ref<CapoPack> pack) {
    // The capos come with the payment, not with the reveal: this page may be gone by then.
    const auto grants = std::make_shared<std::vector<CapoGrant>>();
    // Captures the shared list and the count but not `this`, so the callback stays usable after
    // the page is destroyed. A count of 0, as for the small and medium packs, grants nothing.
    const auto grantCapos = [grants, count = pack->capoCount()] {
        std::generate_n(std::back_inserter(*grants), count,
                        [] { return CapoManager::grant(CapoDraws::drawPackLegendary()); });
        CapoInventoryController::resetCapoList();
    };
    // Without a completed purchase the confirm window stays open and nothing is revealed.
    if (!co_await ShopManager::BuyCapoOffer(pack->offer, grantCapos)) co_return;

    pack->confirmPanel->setActive(false);
    showPacksOnSale();
    co_await congratulate(pack->picture, *grants);
}

// Both parameters are taken by value because the coroutine suspends below; references could dangle
// by the time it resumes.
engine::Routine CapoShopInventoryController::congratulate(engine::Sprite picture, std::vector<CapoGrant> grants) {
    const engine::Ref<engine::Object> window = child("Windows/CongratulationPanel");
    window->get<engine::Image>("OfferItem/Image").setSprite(picture);
    window->setActive(true);
    playSound("reward");
    // Holds the reveal back until the player has closed the window, so that the two don't overlap.
    co_await engine::until([window] { return !window->isActiveSelf(); });
    CapoReveal::openOneByOne(SafeRarityTypes::LegendarySafe, std::move(grants));
}

} // namespace game
