/*
 * Offers a free chest for a watched video, with a wait of four hours between chests. Each update
 * works out the time left from the stored moment of the last chest and shows either the chest
 * button or the countdown. A tap starts a routine that plays the video, restarts the wait and
 * grants the chest.
 */
#include "game/shop/tabs/ShopAdManager.h"

#include "game/foundation/Foundation.h"
#include "game/foundation/online/analytics/EventTrackingBase.h"
#include "game/foundation/time/StoredTime.h"
#include "game/shop/ShopItemsManager.h"
#include "game/shop/ShopManager.h"
#include "game/shop/VideoAds.h"
#include "game/shop/VideoReward.h"
#include "game/shop/catalogue/Goods.h"

namespace game {
namespace {

constexpr StoredTime lastChest{"FreeChestOpened"};
constexpr double hoursBetweenChests = 4;

} // namespace

ENGINE_COMPONENT(ShopAdManager);

void ShopAdManager::describe(engine::Binding<ShopAdManager>& bind) {
    ENGINE_BIND(chestButton, durationObj, durationText, removeAdsButton, OnBonusButtonClicked, OpenRemoveAdsPanel);
}

void ShopAdManager::start() {
    // Gives the key a starting value for a player who has not opened a chest yet, before update
    // reads it.
    if (!lastChest.isSet()) platform::preferences().setString(lastChest.key, "0");
}

void ShopAdManager::update() {
    const bool isReady = secondsLeft() < 0;
    chestButton->setActive(isReady);
    durationObj->setActive(!isReady);
    removeAdsButton->setActive(!ShopItemsManager::removeads);
    if (isReady) return;

    const engine::TimeSpan left = countdownLeft(secondsLeft());
    durationText->setText(localize("FreeChestWait", left.hours(), left.minutes(), left.seconds()));
}

// A chest opened 1 hour ago leaves 4 - 1 = 3 hours, or 10800 seconds. After 5 hours the result is
// -3600, and a negative result means that the chest is ready.
double ShopAdManager::secondsLeft() const {
    return (engine::TimeSpan::fromHours(hoursBetweenChests) - lastChest.elapsedSpan()).totalSeconds();
}

void ShopAdManager::restartWait() {
    lastChest.setToNow();
}

void ShopAdManager::OnBonusButtonClicked() {
    // The wait restarts only after the video, so the button can still be tapped while the routine
    // runs. This check keeps a second tap from starting another.
    if (!watching.isRunning()) watching = runUntilDestroyed(watchForChest());
}

engine::Routine ShopAdManager::watchForChest() {
    const VideoResult video = co_await VideoAds::watch("FreeChest", VideoRequestors::FreeSafe);
    // A video can end without paying and without failing; then there is neither a warning nor an
    // event.
    if (!video && !video.failed()) co_return;

    // A video that did not pay leaves the chest on offer.
    if (video) {
        restartWait();
        grantChest();
    } else {
        VexLogger::Warning("Free Chest Error" + video.text);
    }

    // With ads removed the chest has still been granted above, but no ad event is sent.
    if (ShopItemsManager::removeads) co_return;
    EventTrackingBase::startAdsetsEventRequest(VideoRequestors::FreeChest, false, true, true, !video.failed());
}

void ShopAdManager::grantChest() {
    const Goods chest{Goods::Kind::CommonChest};
    chest.grant();
    // Saved before the congratulation, so the chest is kept even if the game is closed while that
    // is showing.
    SaveLoadManager::saveGameAndScene();
    ShopManager::congratulate(chest.picture());
    VideoReward{"Shop", "Chest"}.reportComplete("Chest");
}

void ShopAdManager::OpenRemoveAdsPanel() {
    if (!DoubleClickSuppressor::suppress()) ShopManager::showInShop("shop/packages/RemoveAdsPack");
}

} // namespace game
