#include "game/shop/tabs/ShopAdManager.h"

#include "game/foundation/Foundation.h"
#include "game/foundation/online/analytics/EventTrackingBase.h"
#include "game/shop/ShopItemsManager.h"
#include "game/shop/ShopManager.h"
#include "game/shop/VideoAds.h"
#include "game/shop/VideoReward.h"
#include "game/shop/catalogue/Goods.h"

namespace game {
namespace {

constexpr std::string_view lastChestKey = "FreeChestOpened";
constexpr double hoursBetweenChests = 4;

} // namespace

ENGINE_COMPONENT(ShopAdManager);

void ShopAdManager::describe(engine::Binding<ShopAdManager>& bind) {
    ENGINE_BIND(chestButton, durationObj, durationText, removeAdsButton, OnBonusButtonClicked, OpenRemoveAdsPanel);
}

void ShopAdManager::start() {
    if (!platform::preferences().hasKey(lastChestKey)) platform::preferences().setString(lastChestKey, "0");
    lastButtonClick = engine::DateTime(engine::parseInt64(platform::preferences().getString(lastChestKey)).value_or(0));
}

void ShopAdManager::update() {
    // Setting the clock back must neither bring the chest nor put it off for longer than one wait.
    if (lastButtonClick > engine::DateTime::now()) restartWait();

    const bool isReady = secondsLeft() < 0;
    chestButton->setActive(isReady);
    durationObj->setActive(!isReady);
    removeAdsButton->setActive(!ShopItemsManager::removeads);
    if (isReady) return;

    const engine::TimeSpan left = countdownLeft(secondsLeft());
    durationText->setText(localize("FreeChestWait", left.hours(), left.minutes(), left.seconds()));
}

double ShopAdManager::secondsLeft() const {
    return (lastButtonClick.addHours(hoursBetweenChests) - engine::DateTime::now()).totalSeconds();
}

void ShopAdManager::restartWait() {
    lastButtonClick = engine::DateTime::now();
    platform::preferences().setString(lastChestKey, std::to_string(lastButtonClick.ticks()));
}

void ShopAdManager::OnBonusButtonClicked() {
    if (!watching.isRunning()) watching = runUntilDestroyed(watchForChest());
}

engine::Routine ShopAdManager::watchForChest() {
    const VideoResult video = co_await VideoAds::watch("FreeChest", VideoRequestors::FreeSafe);
    if (!video && !video.failed()) co_return;

    // A video that did not pay leaves the chest on offer.
    if (video) {
        restartWait();
        grantChest();
    } else {
        VexLogger::Warning("Free Chest Error" + video.text);
    }

    if (ShopItemsManager::removeads) co_return;
    EventTrackingBase::startAdsetsEventRequest(VideoRequestors::FreeChest, false, true, true, !video.failed());
}

void ShopAdManager::grantChest() {
    const Goods chest{Goods::Kind::CommonChest};
    chest.grant();
    SaveLoadManager::saveGameAndScene();
    ShopManager::congratulate(chest.picture());
    VideoReward{"Shop", "Chest"}.reportComplete("Chest");
}

void ShopAdManager::OpenRemoveAdsPanel() {
    if (!DoubleClickSuppressor::suppress()) ShopManager::showInShop("shop/packages/RemoveAdsPack");
}

} // namespace game
