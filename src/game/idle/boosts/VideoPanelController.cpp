/*
 * Carries the video flow shared by the reward panels. `watch` starts a routine that awaits the
 * video and then calls the subclass's `onVideoWatched`, or `onVideoFailed` for a failure. The
 * handle in `video` is what both the guard against a second start and the button's state rely on.
 */
#include "game/idle/boosts/VideoPanelController.h"

#include "game/foundation/Foundation.h"
#include "game/foundation/online/InternetConnectionHandler.h"
#include "game/idle/boosts/VideoOffer.h"
#include "game/shop/ShopItemsManager.h"
#include "game/shop/VideoAds.h"

namespace game {

ENGINE_COMPONENT(VideoPanelController);

void VideoPanelController::describe(engine::Binding<VideoPanelController>& bind) {
    bind.inherit<PanelControllerBase>();
    ENGINE_BIND(removeAdsButton, doubleIncomeOffer, openRemoveAdsPanel, openShop);
}

void VideoPanelController::watch(VideoOffer offer) {
    // The handle has to be kept, since `isWatchingVideo` asks it whether the routine still runs.
    if (!isWatchingVideo() && !isClosing()) video = runUntilDestroyed(showVideo(std::move(offer)));
}

engine::Routine VideoPanelController::showVideo(VideoOffer offer) {
    const VideoResult result = co_await watchVideo(std::move(offer));
    // A result that is neither a success nor a failure passes through both branches, so the panel
    // stays open with no reward and no warning.
    if (result) {
        onVideoWatched();
    } else if (result.failed()) {
        onVideoFailed(result.text);
    }
}

void VideoPanelController::onVideoFailed(const std::string& reason) {
    VexLogger::Warning(name() + " got no reward for its video: " + reason);
}

void VideoPanelController::showVideoButton(engine::Object& button, std::string_view readyKey, bool isWanted) const {
    std::string_view key = readyKey;
    // Later checks override earlier ones: a running video beats a missing ad, and a missing ad
    // beats `readyKey`. Without an ad, the text depends on whether the player is online.
    if (!VideoAds::isAdAvailable()) key = isOnline() ? "1703" : "NoConnection";
    if (isWatchingVideo()) key = "playing";

    button.get<engine::Text>("Text").setText(localize(key));
    button.get<engine::Button>().setInteractable(isWanted && VideoAds::isAdAvailable() && !isWatchingVideo());
}

bool VideoPanelController::isOnline() const {
    return InternetConnectionHandler::isPlayerConnected();
}

void VideoPanelController::lateUpdate() {
    // Checked on every late update, so an offer disappears soon after its purchase. A panel that
    // has no such offer leaves the reference unset.
    if (removeAdsButton) removeAdsButton->setActive(!ShopItemsManager::removeads);
    if (doubleIncomeOffer) doubleIncomeOffer->setActive(!GameManager::allTimeCashBoost);
}

void VideoPanelController::openRemoveAdsPanel() {
    if (!DoubleClickSuppressor::suppress()) engine::instantiate("RemoveAds", object().root());
}

void VideoPanelController::openShop() {
    if (!DoubleClickSuppressor::suppress()) SceneChangeManager::LoadShopWithPanel("doubleincome");
}

} // namespace game
