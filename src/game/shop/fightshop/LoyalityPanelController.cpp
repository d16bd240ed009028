/*
 * Pays a daily loyalty reward that grows in stages with the number of days collected, and sells
 * its doubling. What is shown is derived from the shared shop state, so enabling the panel,
 * collecting and buying all end in the same redraw. Collecting grants first, then records the day,
 * saves and redraws.
 */
#include "game/shop/fightshop/LoyalityPanelController.h"

#include "game/fightmodes/bullets/BulletManager.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/online/analytics/AttributionStart.h"
#include "game/foundation/time/GameClock.h"
#include "game/shop/ShopItemsManager.h"
#include "game/shop/ShopManager.h"
#include "game/shop/fightshop/FightSystemShopPanelController.h"
#include "game/ui/bars/BottomNavbarController.h"

namespace game {
namespace {

constexpr std::string_view cardPath = "BigFrameOfferPanel/Offer01";

// Multiplies the bullets as well as the safes.
int loyaltyFactor() {
    return ShopItemsManager::doubleLoyalty ? 2 : 1;
}

void hideShopMark() {
    // The bar inside the capo inventory is preferred; the general one is searched for only if that
    // is not found.
    auto bar = engine::findComponent<BottomNavbarController>("CapoInventoryPanel/BottomNavBarPanel");
    if (!bar) bar = engine::findComponent<BottomNavbarController>("BottomNavBarPanel");
    if (bar && bar->exclamationMarkShop) bar->exclamationMarkShop->setActive(false);
}

} // namespace

// The stages adjoin: the end day of one is the first day of the next, and the last has no end.
struct LoyalityPanelController::Stage {
    const char* entry;
    /// The days collected at which it opens, and at which the next one replaces it.
    int firstDay;
    std::optional<int> endDay;
    int minutesOfProduction;
    std::optional<SafeRarityTypes> safe;

    /// The doubling by the offline package does not count here.
    double bullets() const {
        const double production = BulletManager::getBulletProduction();
        // With a production of 100, the first stage gives 100 * 30 = 3000. Owning the offline
        // package halves that to 1500, and double loyalty brings it back to 3000.
        return production * minutesOfProduction / (ShopItemsManager::doubleOfflineBullets ? 2 : 1) * loyaltyFactor();
    }
};

// Days 0 to 9 belong to the first stage, 10 to 29 to the second, and 30 onwards to the third.
const std::array<LoyalityPanelController::Stage, 3> LoyalityPanelController::stages{{
    {"LoyalityStage1", 0, 10, 30, std::nullopt},
    {"LoyalityStage2", 10, 30, 60, SafeRarityTypes::RareSafe},
    {"LoyalityStage3", 30, std::nullopt, 120, SafeRarityTypes::LegendarySafe},
}};

ENGINE_COMPONENT(LoyalityPanelController);

engine::Object& LoyalityPanelController::entry(std::string_view name) const {
    return child("OfferScrollView/Viewport/Content").child(name);
}

void LoyalityPanelController::start() {
    for (const Stage& stage : stages) {
        auto& button = entry(stage.entry).child(cardPath).get<engine::Button>("BuyButton");
        // Capturing the stage by reference works because the table is static and outlives the
        // buttons.
        onTap(this, button, [this, &stage] { collect(stage); });
    }
    auto& buyButton = entry("LoyalityOffer").child(cardPath).get<engine::Button>("GoButton");
    onTap(this, buyButton, [this] { runUntilDestroyed(buyDoubleLoyalty()); });
}

void LoyalityPanelController::showStages() const {
    const int days = ShopItemsManager::loyaltyDays;
    for (const Stage& stage : stages) {
        // Finished stages vanish, while coming ones stay visible but greyed. On day 12 the first
        // is hidden, the second can be collected if today's reward is available, and the third
        // waits.
        entry(stage.entry).setActive(!stage.endDay || days < *stage.endDay);

        const engine::Object& card = entry(stage.entry).child(cardPath);
        card.get<engine::Button>("BuyButton")
            .setInteractable(days >= stage.firstDay && ShopItemsManager::isLoyaltyAvailable());
        card.get<engine::Text>("Reward01/AmountText").setText(shortAmount(stage.bullets()));
        if (stage.safe) card.get<engine::Text>("Reward02/AmountText").setText(localize("GoodsAmount", loyaltyFactor()));

        // The endless stage has no progress panel, so its day text sits directly on the card.
        const engine::Object& progress = stage.endDay ? card.child("ProgressPanel") : card;
        progress.get<engine::Text>("DayBoxImage/DayText").setText(localize("1558") + " " + std::to_string(days));
        if (stage.endDay) {
            // The bar counts from day zero, not from the stage's first day: on day 15 the second
            // stage stands at 15 / 30, half full.
            const float share = static_cast<float>(days) / static_cast<float>(*stage.endDay);
            progress.get<engine::Image>("LoadingBar").setFillAmount(share);
        }
    }
    entry("LoyalityOffer").setActive(!ShopItemsManager::doubleLoyalty);
}

void LoyalityPanelController::collect(const Stage& stage) const {
    BulletManager::AddBullets(stage.bullets());
    if (stage.safe) ShopItemsManager::addSafe(*stage.safe, loyaltyFactor());
    // Date and count are set before the save, so that the reward and its record are stored
    // together. The event and the redraw then use the raised count; the first collect reports 1.
    ShopItemsManager::loyaltyDate = GameClock::localNow().ticks();
    ++ShopItemsManager::loyaltyDays;
    ShopItemsManager::saveWithGame();

    AttributionStart::sendEvent("LoyaltyCollected", "LoyaltyCollected", std::to_string(ShopItemsManager::loyaltyDays));
    playSound("coin");
    showStages();
    hideShopMark();
}

engine::Routine LoyalityPanelController::buyDoubleLoyalty() {
    if (!co_await ShopManager::BuyPackage("doubleloyalty")) co_return;

    showStages();
    object().findInParents<FightSystemShopPanelController>()->setCongratulationPanel("DoubleLoyalty");
}

} // namespace game
