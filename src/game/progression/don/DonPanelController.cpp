/*
 * Runs a panel that trades a bonus for a watched video. Opening it reads the stored offer, fixes
 * its amount and marks the panel as open in a shared flag. A tap on the bonus button starts a
 * routine that waits for the video and, on success, grants, saves, reports and moves on to the
 * congratulation scene. A successful video, a failed one and the exit button all pass through
 * endOffer, which reports the outcome, restarts the Don's timer and clears the flag.
 */
#include "game/progression/don/DonPanelController.h"

#include "game/foundation/Foundation.h"
#include "game/foundation/online/analytics/EventTrackingBase.h"
#include "game/idle/boosts/VideoOffer.h"
#include "game/progression/don/DonBonusController.h"
#include "game/shop/ShopItemsManager.h"
#include "game/story/QuestReport.h"

namespace game {

ENGINE_COMPONENT(DonPanelController);

void DonPanelController::describe(engine::Binding<DonPanelController>& bind) {
    bind.inherit<PanelControllerBase>();
    ENGINE_BIND(openShop);
}

void DonPanelController::start() {
    donBonusSceneOpened = true;
    offer = DonOffer::current();
    // For cash and bullets the amount follows production, so it is fixed here. The grant and the
    // completion report then use the same number, even if production changes during the video.
    promised = offer.amount();
    get<engine::Image>("BonusPanel/ContentImage").setSprite(offer.picture());
    get<engine::Text>("BonusPanel/AmountText").setText(offer.text());
    child("Stage/Golden").setActive(offer.isEpic);
    child("BonusPanel/Golden").setActive(offer.isEpic);
    onTap(this, "BonusButton", [this] { run(takeOffer()); });
}

void DonPanelController::update() {
    child("BonusButton/Icon").setActive(!ShopItemsManager::removeads);
    child("RemoveAdsButton").setActive(!ShopItemsManager::removeads);
}

engine::Routine DonPanelController::takeOffer() {
    auto& button = get<engine::Button>("BonusButton");
    button.setInteractable(false);
    VideoReward{"DonBonus", "DonBonus"}.reportStart();
    const VideoResult video = co_await VideoAds::watch("DonBonus", VideoRequestors::DonBonus);
    if (video) {
        OnVideoWatched();
        co_return;
    }
    if (video.failed()) {
        VexLogger::Warning("DonBonusPanelController.OnVideoWatched() Error:" + video.text);
        endOffer(false);
    }
    button.setInteractable(true);
}

void DonPanelController::OnVideoWatched() const {
    // Declared outside the block because the report and the congratulation scene need it after the
    // batch has ended.
    CongratulationsInfo granted;
    {
        const SaveBatch batch;
        granted = offer.grant(promised);
        QuestReport::special(TaskType::SPECIAL_WATCH_DON_BOOST);
        // The grant leaves saving to its caller, so this has to come after it.
        ShopItemsManager::saveWithGame();
    }
    endOffer(true);

    VideoReward{"DonBonus", granted.name, promised}.reportComplete();
    EventTrackingBase::startAdsetsEventRequest(VideoRequestors::DonBonus, false, true, true, true);
    SceneChangeManager::UnloadScene(object().scene());
    SceneChangeManager::LoadCongratulationScene(granted);
    offerToRemoveAds();
}

void DonPanelController::endOffer(bool taken) const {
    offer.report(taken, DonBonusController::reactionTimeOnClick);
    // The scheduler may be absent, in which case there is no timer to restart.
    if (const auto scheduler = findScripts<DonBonusController>()) scheduler->resetTimer();
    donBonusSceneOpened = false;
}

void DonPanelController::OnExitButtonClicked() {
    endOffer(false);
    closePanel();
}

void DonPanelController::openShop() const {
    if (!DoubleClickSuppressor::suppress()) engine::instantiate("RemoveAds", object().root());
}

} // namespace game
