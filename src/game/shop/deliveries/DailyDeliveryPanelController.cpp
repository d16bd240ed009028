/*
 * Works out and shows the bullets and safes for the days due, then pays them on the first tap of
 * the button. The day count comes from the preference that the fight menu's entry wrote.
 */
#include "game/shop/deliveries/DailyDeliveryPanelController.h"

#include "game/fightmodes/bullets/BulletManager.h"
#include "game/foundation/Foundation.h"
#include "game/shop/ShopItemsManager.h"

#include <fmt/format.h>

namespace game {
namespace {

// Six hours in minutes, 360, to match a production rate per minute.
constexpr int minutesOfProductionPerDay = 6 * 60;
constexpr double closingDelay = 0.5;

} // namespace

ENGINE_COMPONENT(DailyDeliveryPanelController);

void DailyDeliveryPanelController::describe(engine::Binding<DailyDeliveryPanelController>& bind) {
    bind.inherit<PanelControllerBase>();
    ENGINE_BIND(onCollectButtonClicked);
}

void DailyDeliveryPanelController::start() {
    // daysDue() can be negative, which would otherwise take bullets away.
    days = std::max(0, platform::preferences().getInt(deliveryDaysKey));
    const double production = BulletManager::getBulletProduction();
    // At 10 bullets a minute, two days give 10 * 360 * 2 = 7200.
    bulletsToAdd = production * minutesOfProductionPerDay * days;

    const auto show = [this](std::string_view label, const auto& amount, std::string_view unitKey) {
        child("Content").get<engine::Text>(label).setText(fmt::format("{} {}", amount, localize(unitKey)));
    };
    show("Goods/Bullets/Title", shortAmount(bulletsToAdd), "1388");
    show("Goods/RareSafes/Title", localize("GoodsAmount", days), "1394");
    show("Goods/LegendarySafes/Title", localize("GoodsAmount", days), "1395");
    show("TimeLeft/Text", ShopItemsManager::GetDailyDelivery().daysLeft(), "1614");
}

void DailyDeliveryPanelController::onCollectButtonClicked() {
    if (std::exchange(isPaid, true)) return;

    BulletManager::AddBullets(bulletsToAdd);
    ShopItemsManager::addSafe(SafeRarityTypes::RareSafe, days);
    ShopItemsManager::addSafe(SafeRarityTypes::LegendarySafe, days);
    // Settled after the goods are added and before the save, so that the goods and the new pay-out
    // date are stored together.
    ShopItemsManager::handleDailyDelivery();
    ShopItemsManager::saveWithGame();

    playSound("coin");
    if (const auto entry = engine::findObject("DailyDeliveryOffer")) entry->setActive(false);
    after(closingDelay, [this] { closePanel(); });
}

} // namespace game
