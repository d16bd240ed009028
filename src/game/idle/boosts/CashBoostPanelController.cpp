/*
 * Fixes a cash payout when the panel opens and pays it after a rewarded video. The amount computed
 * in `start` is shown, passed along with the video's reward and held in `bonus` until
 * `onVideoWatched`, which the base class calls when a video started through `watch` succeeds.
 */
#include "game/idle/boosts/CashBoostPanelController.h"

#include "game/foundation/Foundation.h"
#include "game/idle/IdleManager.h"

namespace game {

ENGINE_COMPONENT(CashBoostPanelController);

void CashBoostPanelController::start() {
    constexpr double bonusTime = 21600;
    // A business that makes 10 a second without boosts gets 10 * 21600 = 216000.
    bonus = IdleManager::current()->calculateIdleCashWithoutBoosts() * bonusTime;
    get<engine::Text>("Reward/AmountText").setText(shortAmount(bonus));
    onTap(this, "CashAdButton", &CashBoostPanelController::OnCashAdButtonClicked);
}

void CashBoostPanelController::OnCashAdButtonClicked() {
    watch({.placement = "CashBoostPanel",
           .requestor = VideoRequestors::CashBoost,
           .reward = {"CashBoostPanel", "Instant Cash", bonus, VideoReward::WithoutVideos::ReportsCompletion},
           .attributionKey = "CashBoost",
           .offered = true});
}

void CashBoostPanelController::update() {
    showVideoButton(child("CashAdButton"), "CollectCashBoost");
}

void CashBoostPanelController::onVideoWatched() {
    // The exchange leaves 0 behind, so a repeated call would add nothing.
    GameManager::addCashMoney(std::exchange(bonus, 0));
    SaveLoadManager::Save();
    playSound("cash");
    closePanel();
}

} // namespace game
