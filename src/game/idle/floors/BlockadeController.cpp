/*
 * Drives a floor's blockade from its price through the countdown to its removal. `beginBlockade`
 * attaches the object to a floor, and `update` then shows the price in stage 1 or the countdown
 * otherwise. Paying cash moves to the next stage, while an expired countdown, boss money and a
 * blockade basher all end in `Unblock`. `floorIdle` ties these steps together: it is set in
 * `beginBlockade`, read by the display and payment methods, and cleared in `Unblock`, so none of
 * them may use it after that.
 */
#include "game/idle/floors/BlockadeController.h"

#include "game/foundation/Foundation.h"
#include "game/foundation/online/analytics/AttributionStart.h"
#include "game/foundation/online/analytics/EventTrackingBase.h"
#include "game/foundation/state/GameSceneManager.h"
#include "game/idle/IdleManager.h"
#include "game/idle/boosts/VideoOffer.h"
#include "game/idle/floors/FloorController.h"
#include "game/idle/units/FloorIdle.h"
#include "game/shop/Payments.h"
#include "game/shop/ShopItemsManager.h"
#include "game/shop/ShopManager.h"
#include "game/story/QuestReport.h"
#include "game/story/StoryQuestManager.h"
#include "game/ui/bars/ExternGUIButtonController.h"
#include "game/ui/widgets/PriceButton.h"

#include "engine/base/Numbers.h"
#include "game/shop/VideoAds.h"
#include "game/shop/offers/IAPOfferManager.h"
#include <fmt/format.h>

namespace game {

namespace {

using engine::Button;
using engine::Text;

// Integer division gives whole minutes. The same number appears on the button and in the video's
// reward.
constexpr int minutesForAVideo = static_cast<int>(GameSceneManager::BlockadeVideoTimeBonus) / 60;

GameSceneManager& state() {
    return scripts<GameSceneManager>();
}

} // namespace

ENGINE_COMPONENT(BlockadeController);

void BlockadeController::describe(engine::Binding<BlockadeController>& bind) {
    ENGINE_BIND(buyBlockadeRemove);
}

BlockadeController& BlockadeController::GetInstance() {
    return IdleManager::current()->floorStack().blockade();
}

std::string BlockadeController::TimeSpanToString(double seconds) {
    const auto span = engine::TimeSpan::fromSeconds(seconds);
    // From one day up, seconds are left out: 93780 seconds give "1d:2h:03m".
    if (span.days() > 0) return fmt::format("{}d:{}h:{:02}m", span.days(), span.hours(), span.minutes());
    // Dividing the milliseconds by 100 leaves tenths, cut off and not rounded: 7384.59 seconds
    // give "2h:03m:04.5s".
    return fmt::format("{}h:{:02}m:{:02}.{}s", span.hours(), span.minutes(), span.seconds(), span.milliseconds() / 100);
}

void BlockadeController::beginBlockade(FloorIdle& floor) {
    if (state().isBlockadeFinished(floor.thisIdle)) return;

    // A blockade already active on this floor keeps its values, so its countdown goes on when the
    // business is opened again. Otherwise the values are reset and saved at once.
    if (!state().isBlockadeActive(floor.thisIdle)) {
        state().resetBlockadeValues(floor.thisIdle);
        SaveLoadManager::Save();
    }
    // Needed before the object is shown, because `update` reaches methods that read the floor's id
    // through this reference.
    floorIdle = floor;
    // The floor's own unlock panel gives way to the blockade, and `Unblock` brings it back.
    floor.child("FloorLockedSymbol/UnlockPanel").setActive(false);
    object().setParent(floor.object());
    object().setActive(true);
}

void BlockadeController::Unblock() {
    object().setActive(false);
    // Clearing the reference while taking it makes a repeated call stop at the next line, so one
    // blockade is not counted or reported twice. The local copy serves the rest of the method.
    const auto floor = std::exchange(floorIdle, nullptr);
    if (!floor) return;

    floor->child("FloorLockedSymbol/UnlockPanel").setActive(true);
    state().endBlockade();
    state().progressBlockadeNumber();
    QuestReport::blockadeRemoved();
    playSound("unlock");
    reportRemoval(floor->thisIdle);
}

void BlockadeController::reportRemoval(int thisIdle) {
    const std::string& sceneId = GameManager::getActiveSceneId();
    const int number = IdleManager::getBlockadeNumber(thisIdle);
    // The welcome package is offered after the first blockade of the first scene, unless the
    // player owns it.
    if (sceneId == firstSceneId && number == 1 && !ShopItemsManager::welcomepackage) {
        IAPOfferManager::InstantiateIAPOffer(IAPOffers::WelcomePackage);
    }
    EventTrackingBase::startGameProgressEventRequest({GameProgress::RemovedBlockade, sceneId, number});
    if (StoryQuestManager::chapterCounter == 2) AttributionStart::sendEvent("Tutorial45", "", "7");
    if (StoryQuestManager::chapterCounter == 3) AttributionStart::sendEvent("Tutorial52", "", "7");
}

void BlockadeController::start() {
    get<Text>("Text").setText(localize(engine::enumName(GameManager::getCurrentLocation()) + "_PD"));
    onTap(this, "Stage1/UnblockButton", &BlockadeController::onUnblockButtonClicked);
    onTap(this, "Stage2/BossMoneyButton", &BlockadeController::onBossMoneyButtonClicked);
    // The handle is kept so that `showVideoButton` can tell whether a video is running.
    onTap(this, "Stage2/VideoButton", [this] { video = runUntilDestroyed(shortenByVideo()); });
}

void BlockadeController::update() {
    child("Stage1").setActive(state().isBlockadeStage1());
    child("Stage2").setActive(state().isBlockadeStage2());
    // Whatever is not stage 1 goes to the countdown, even if stage 2 is off too. That is how a
    // blockade that is no longer active gets to `Unblock`.
    state().isBlockadeStage1() ? showPrice() : showCountdown();
}

void BlockadeController::showPrice() {
    const auto duration = static_cast<double>(IdleManager::getSecondsNeededForUnblocking(floorIdle->thisIdle));
    get<PriceButton>("Stage1/UnblockButton")
        .setPrice(IdleManager::getCashMoneyNeededForUnblocking(floorIdle->thisIdle));
    get<Text>("Stage1/Duration/BlockadeTime").setText(TimeSpanToString(duration));
}

void BlockadeController::showCountdown() {
    const float duration = IdleManager::getSecondsNeededForUnblocking(floorIdle->thisIdle);
    const float served = state().getBlockadeTime();
    // Returning here matters: `Unblock` clears `floorIdle`, which the lines below read. With a
    // duration of 600 seconds, 600 served still shows 0 left, and the first update beyond that
    // ends the blockade.
    if (!state().isBlockadeActive(floorIdle->thisIdle) || served > duration) return Unblock();

    get<Text>("Stage2/CountdownBar/Text").setText(TimeSpanToString(static_cast<double>(duration - served)));
    // With 150 of 600 seconds served, the bar is a quarter full.
    get<engine::Image>("Stage2/CountdownBar/Fill").setFillAmount(served / duration);
    get<PriceButton>("Stage2/BossMoneyButton")
        .setPrice(IdleManager::getBossMoneyNeededForUnblocking(floorIdle->thisIdle));
    showVideoButton();
}

void BlockadeController::showVideoButton() {
    const double pause = state().getBlockadeVideoWaitTime();
    // The label shows the wait until the next video, or the minutes that one would take off. The
    // two checks below replace it in turn, so a running video wins over a missing ad, and that
    // over the wait.
    std::string label = pause > 0 ? TimeSpanToString(pause) : fmt::format("-{}m", minutesForAVideo);
    if (!VideoAds::isAdAvailable()) label = localize("1703");
    if (video.isRunning()) label = localize("PLAYING");

    get<Text>("Stage2/VideoButton/TimeReduceText").setText(label);
    // All three conditions must hold, so the button can stay disabled although an ad is ready, as
    // long as the wait lasts.
    get<Button>("Stage2/VideoButton").setInteractable(VideoAds::isAdAvailable() && !video.isRunning() && pause <= 0);
}

void BlockadeController::onUnblockButtonClicked() {
    // If the payment is refused, the blockade stays in stage 1 and no offer comes up.
    if (!payCash(IdleManager::getCashMoneyNeededForUnblocking(floorIdle->thisIdle))) return;

    state().setNextBlockageStage();
    IAPOfferManager::InstantiateIAPOffer(IAPOffers::RemoveBlockades);
}

void BlockadeController::onBossMoneyButtonClicked() {
    const double price = IdleManager::getBossMoneyNeededForUnblocking(floorIdle->thisIdle);
    // Boss money skips the rest of the countdown, and a refused payment leaves it running.
    if (payBossMoney(price, BossMoneyPurchase::BlockadeRemove, true)) Unblock();
}

engine::Routine BlockadeController::shortenByVideo() {
    const VideoOffer offer{.placement = "Blockade",
                           .requestor = VideoRequestors::Blockade,
                           .reward = {"Blockade", "Blockade Time reduced", minutesForAVideo},
                           .attributionKey = "Blockade",
                           .leadsToAdFreeOffer = false};
    // Without a successful result the routine ends here, with the countdown and the video's wait
    // time untouched by it.
    if (!co_await watchVideo(offer)) co_return;

    state().unblockVideoWatched();
    SaveLoadManager::Save();
}

void BlockadeController::buyBlockadeRemove() {
    if (!DoubleClickSuppressor::suppress()) static_cast<void>(ShopManager::BuyPackage("removebarriers"));
}

void BlockadeController::onBlockadeBasherButtonClicked() {
    // With no basher left, the player is told how to get one and the blockade stays.
    if (ShopItemsManager::blockadeBashers < 1) {
        auto& sideButtons = engine::getComponent<ExternGUIButtonController>("Game_UI");
        return sideButtons.activateBlockadeBasherInformationPanel(localize("FinishDailyQuests"));
    }

    // Read before `Unblock`, which clears `floorIdle`; the report at the end still needs the
    // number.
    const int number = IdleManager::getBlockadeNumber(floorIdle->thisIdle);
    ShopItemsManager::removeBlockadeBasher();
    // The spent basher is written out before the blockade goes.
    ShopItemsManager::SaveShopItemsToJSON();
    Unblock();
    EventTrackingBase::startBlockadeRemoverRequest({number, GameManager::getActiveSceneId()});
}

} // namespace game
