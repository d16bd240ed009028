/*
 * Runs the pack shop, where packs are bought for a city or opened from the player's stock. Refresh
 * fills every slot from ShopItemsManager. Tapping a city's slot remembers that city and fills the
 * purchase panel, whose buttons then pass only the means of payment. Purchases, videos and stocked
 * packs all end in openGearPack, which hides the shop and has GearManager draft the cards, but
 * only paid purchases move a city's pack towards its next level.
 */
#include "game/gear/packs/GearPackInventoryController.h"

#include "engine/base/Numbers.h"
#include "game/foundation/Foundation.h"
#include "game/gear/cards/GearLooks.h"
#include "game/gear/collection/GearManager.h"
#include "game/gear/packs/DraftGearsController.h"
#include "game/shop/Payments.h"
#include "game/shop/ShopItemsManager.h"
#include "game/shop/ShopManager.h"
#include "game/shop/VideoAds.h"
#include "game/ui/widgets/PriceButton.h"

namespace game {
namespace {

using engine::Image;
using engine::Text;
using Rarity = GearCard::Rarity;

constexpr double bossMoneyPrice = 500;
constexpr int firstPackNameKey = 1755;

std::size_t indexOf(Location city) {
    return static_cast<std::size_t>(std::ranges::find(cities, city) - cities.begin());
}

// The saved packs stand in the same order as cities. A city outside that list gets an index past
// its end.
GearPack& packOf(Location city) {
    return ShopItemsManager::getGearPacks().at(indexOf(city));
}

// The names have consecutive keys in the order of cities, so the second city's is 1756.
std::string packName(Location city) {
    return localize(std::to_string(firstPackNameKey + indexOf(city)));
}

// Returns a reference so that a caller can lower the count in place. The counters must stay in the
// order of the rarities, which index them.
int& packsInInventory(Rarity rarity) {
    const std::array counters{&ShopItemsManager::commonCardPacks, &ShopItemsManager::rareCardPacks,
                              &ShopItemsManager::epicCardPacks, &ShopItemsManager::legendaryCardPacks};
    return *counters.at(static_cast<std::size_t>(rarity));
}

Location getFurthestLocation() {
    Location furthest = cities.front();
    for (const Location city : cities) {
        // Looks through all the cities instead of stopping at the first locked one, so the last
        // available city in the list wins. With none available the first city stands.
        if (GameManager::isSceneAvailable(businessId('A', city))) furthest = city;
    }
    return furthest;
}

/// A shop slot and the purchase panel have these parts in common.
void showPack(const engine::Object& view, const GearPack& pack) {
    const Rarity rarity = pack.getRarityType();
    view.get<Image>("Tile").setSprite(GearLooks::ofRarity("kit/tile", rarity));
    view.get<Image>("Tile/IconImage").setSprite(GearLooks::ofRarity("items/pack", rarity));
    view.get<Image>("Tile/GlowImage").setColor(GearLooks::glowColor(rarity));

    const int needed = pack.getAmountNeededForNextStage();
    view.get<Text>("LevelText01").setText(localize("PackLevel", pack.level + 1));
    view.get<Text>("LoadingBar/Text").setText(fmt::format("{}/{}", pack.amount, needed));
    // The casts keep the fraction, since 5 / 25 in integers would be 0 instead of 0.2. The divisor
    // is at least 10.
    view.get<Image>("LoadingBar/Fill")
        .setFillAmount(engine::clamp01(static_cast<float>(pack.amount) / static_cast<float>(needed)));
}

void showShopSlot(const engine::Object& slot, Location city) {
    const GearPack& pack = packOf(city);
    showPack(slot, pack);
    slot.get<Text>("Title").setText(packName(city));

    const bool isTop = pack.level >= GearPack::topLevel;
    // Levels count from 0 but show from 1: at level 0 showPack writes 1, and this label names the
    // next one, 2.
    slot.get<Text>("LevelText03").setText(isTop ? "" : localize("PackLevel", pack.level + 2));
    if (!isTop) return;
    // The top level has no next stage, so this replaces the "amount/needed" text and the partial
    // fill that showPack has just set. It has to run after showPack.
    slot.get<Text>("LoadingBar/Text").setText(std::to_string(pack.amount));
    slot.get<Image>("LoadingBar/Fill").setFillAmount(1);
}

void showOdds(const engine::Object& table, Rarity pack) {
    for (const Rarity rarity : engine::enumValues<Rarity>()) {
        const int perMille = DraftGearsController::oddsOf(pack).perMille.at(static_cast<std::size_t>(rarity));
        // Tenths of a percent become percent, so 45 shows as 4.5%. The path repeats the rarity's
        // name, as in "Common/CommonNumberText".
        table.get<Text>(fmt::format("{0}/{0}NumberText", engine::enumName(rarity)))
            .setText(engine::numberText(perMille / 10.0) + "%");
    }
}

} // namespace

ENGINE_COMPONENT(GearPackInventoryController);

void GearPackInventoryController::describe(engine::Binding<GearPackInventoryController>& bind) {
    bind.inherit<PanelControllerBase>();
    ENGINE_BIND(grid, purchasePanel, onBuyGearPackButtonClicked);
}

void GearPackInventoryController::onCreate() {
    purchasePanel->moveToFront();
    for (const Location city : cities) {
        onTap(this, slotOf(city).get<engine::Button>("PurchaseButton"),
              [this, city] { onGearCardPackBuyButtonClicked(city); });
    }
    for (const Rarity rarity : engine::enumValues<Rarity>()) {
        onTap(this, slotOf(rarity).get<engine::Button>("OpenButton"),
              [this, rarity] { onGearCardPackOpenButtonClicked(rarity); });
    }
    // When the shop is not live the update can be left out, because onEnable refreshes it the next
    // time it is shown.
    ShopManager::purchaseCompleted.add(this, [this](const std::string&) {
        if (isLive()) Refresh();
    });
}

// The slots are numbered from 1, so the first city has "Pack01".
engine::Object& GearPackInventoryController::slotOf(Location city) const {
    return grid->child(fmt::format("Pack0{}", indexOf(city) + 1));
}

engine::Object& GearPackInventoryController::slotOf(Rarity rarity) const {
    return grid->child(fmt::format("Inventory/{}", engine::enumName(rarity)));
}

void GearPackInventoryController::Refresh() {
    gearPackInventoryIsOpen = true;
    for (const Location city : cities) {
        // Compares enum values, so Location must rise in the same order as cities. A city between
        // the first and the furthest shows even if it is not available itself.
        slotOf(city).setActive(city <= getFurthestLocation());
        showShopSlot(slotOf(city), city);
    }
    for (const Rarity rarity : engine::enumValues<Rarity>()) {
        slotOf(rarity)
            .get<Text>("AmountText")
            .setText(fmt::format("{} {}", localize("1600"), packsInInventory(rarity)));
        slotOf(rarity).get<engine::Button>("OpenButton").setInteractable(packsInInventory(rarity) > 0);
    }
}

void GearPackInventoryController::OnExitButtonClicked() {
    gearPackInventoryIsOpen = purchasePanelOpen = false;
    closePanel();
}

void GearPackInventoryController::onGearCardPackBuyButtonClicked(Location city) {
    purchasePanelOpen = true;
    // The buttons of the purchase panel do not carry a city, so onBuyGearPackButtonClicked and
    // openForVideo read it from here.
    chosenCity = city;
    const GearPack& pack = packOf(city);
    showPack(purchasePanel->child("ProgressPanel"), pack);
    showOdds(purchasePanel->child("ProbabilityPanel"), pack.getRarityType());
    purchasePanel->get<Text>("TopNav/Title").setText(packName(city));
    purchasePanel->get<PriceButton>("BottomNav/CashButton").setPrice(cashOf(city), pack.GetPackCost());
    purchasePanel->get<PriceButton>("BottomNav/BossMoneyButton").setPrice(bossMoneyPrice);
    purchasePanel->setActive(true);
}

void GearPackInventoryController::onBuyGearPackButtonClicked(BuyOptions option) {
    if (DoubleClickSuppressor::suppress()) return;
    GearPack& pack = packOf(chosenCity);
    switch (option) {
    // Leaves before the count below, so a pack earned by a video brings the city's pack no closer
    // to its next level and does not change its price.
    case BuyOptions::Ad: runUntilDestroyed(openForVideo()); return;
    case BuyOptions::BossMoney:
        if (!payBossMoney(bossMoneyPrice, BossMoneyPurchase::GearCard)) return;
        break;
    case BuyOptions::Cash:
        if (!canPay(cashOf(chosenCity), pack.GetPackCost())) return;
        // The price depends on the purchase count, so it must be taken before countPurchase
        // changes that count.
        GameManager::removeCashMoneyInLocation(pack.GetPackCost(), chosenCity);
        break;
    }
    // The purchase that completes a level still opens a pack of the old rarity.
    openGearPack(pack.getRarityType());
    // Cash and boss money count alike. At 24 of 25 on the lowest level, this purchase raises the
    // level and sets the count to 0, so the next price comes from the first row of the next
    // rarity's column.
    pack.countPurchase();
    ShopItemsManager::saveWithGame();
}

engine::Routine GearPackInventoryController::openForVideo() {
    // Read before the wait, so the player gets the rarity on offer when the video began, whatever
    // changes while it plays.
    const Rarity rarity = packOf(chosenCity).getRarityType();
    const VideoResult video = co_await VideoAds::watch("GearPack", VideoRequestors::GearPack);
    // A result that is neither a success nor a failure opens nothing and logs nothing.
    if (video)
        openGearPack(rarity);
    else if (video.failed())
        VexLogger::Warning("Video watch unsuccessful" + video.text);
}

void GearPackInventoryController::onGearCardPackOpenButtonClicked(Rarity rarity) {
    // Refresh disables the button at zero, but the count is checked here again so that it can
    // never go below zero.
    if (packsInInventory(rarity) <= 0) return;
    --packsInInventory(rarity);
    openGearPack(rarity);
    ShopItemsManager::SaveShopItemsToJSON();
}

void GearPackInventoryController::openGearPack(Rarity rarity) {
    // Hidden separately, so that the shop does not come back with the purchase panel still open.
    purchasePanel->setActive(false);
    object().setActive(false);
    GearManager::draftCardPack(rarity);
}

} // namespace game
