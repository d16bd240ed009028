/*
 * Drives the two panels that end a raid on the player's business. Leaving either one records the
 * outcome in global flags, clears the fight data and loads the business scene. After a loss the
 * panel also offers one kind of retry, chosen by the day's retry count. The three kinds differ
 * only in how they are paid for, and all end in the same restart, which stays in the fight scene.
 */
#include "game/fight/results/RaidPanels.h"

#include "engine/base/EnumNames.h"
#include "engine/base/Numbers.h"
#include "game/fight/FightManager.h"
#include "game/fight/raids/CapoAttackController.h"
#include "game/fight/results/RaidRetries.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/online/analytics/EventTrackingBase.h"
#include "game/idle/boosts/VideoOffer.h"
#include "game/shop/Payments.h"
#include "game/shop/VideoAds.h"
#include "game/shop/VideoReward.h"
#include "game/ui/widgets/PriceButton.h"

#include <fmt/format.h>

namespace game {
namespace {

// The result is kept in a static flag, which outlives the scene change. The buff and the attack
// mark are cleared so that a later fight does not inherit them.
void returnToBusiness(bool won) {
    FightManager::wonAttackFight = won;
    FightManager::attackBuff = false;
    CapoAttackController::attackFight = false;
    FightLevelManager::resetData();
    SceneChangeManager::LoadScene(sceneNameOf(GameManager::getActiveSceneId()));
}

// Any part other than a floor or an elevator falls through to the last text.
std::string_view boostTextKey(IdleType part) {
    if (part == IdleType::Floor) return "1959";
    return part == IdleType::Elevator ? "1960" : "1961";
}

} // namespace

ENGINE_COMPONENT(AttackWonPanel);
ENGINE_COMPONENT(AttackLostPanel);

void AttackWonPanel::fill(double bullets) {
    const IdleType part = CapoAttackController::currentIdleType;
    get<engine::Text>("Rewards/Reward01/AmountText").setText(engine::formatNumber(bullets, "0"));
    get<engine::Text>("Rewards/Reward02/AmountText").setText(localize(boostTextKey(part)));
    // The images are named after the enum values, so renaming a value breaks this path.
    child(fmt::format("Rewards/Reward02/RewardImage{}", engine::enumName(part))).setActive(true);
}

void AttackWonPanel::closeAttackWonPanel() {
    dismiss();
    returnToBusiness(true);
}

void AttackLostPanel::start() {
    ResultPanel::start();
    HandleAttackLostPanel();
}

// A count of 0 gives the free button, 1 the video and 2 or more the boss money one, at 10, 20, 40
// and then 50. Only the chosen button is switched on and bound.
void AttackLostPanel::HandleAttackLostPanel() {
    const auto offer = [this](std::string_view button, auto action) {
        child(button).setActive(true);
        onTap(this, button, action);
    };
    switch (RaidRetries::nextPrice()) {
    case RaidRetries::Price::Free: return offer("ButtonPanel/TryAgainFreeButton", &AttackLostPanel::RestartAttackFight);
    case RaidRetries::Price::Video:
        return offer("ButtonPanel/TryAgainAdButton", [this] { run(OnTryAgainAdButtonClicked()); });
    case RaidRetries::Price::BossMoney:
        get<PriceButton>("ButtonPanel/TryAgainBossMoneyButton").setPrice(RaidRetries::GetCostForAttackFightRestart());
        return offer("ButtonPanel/TryAgainBossMoneyButton", &AttackLostPanel::OnTryAgainBossMoneyButtonClicked);
    }
}

void AttackLostPanel::closeAttackDefeatPanel() {
    dismiss();
    returnToBusiness(false);
}

engine::Routine AttackLostPanel::OnTryAgainAdButtonClicked() {
    const VideoReward reward{"AttackFight", "AttackBoost", 1, VideoReward::WithoutVideos::ReportsCompletion};
    reward.reportStart();
    // An unfinished video leaves the panel open and the retry uncounted, so the same offer can be
    // tapped again.
    if (!co_await VideoAds::watch("AttackFight", VideoRequestors::AttackFight)) co_return;

    RestartAttackFight();
    offerToRemoveAds();
    reward.reportComplete("CashBoost");
    EventTrackingBase::startAdsetsEventRequest(VideoRequestors::AttackFight, true, true, true, true);
}

void AttackLostPanel::OnTryAgainBossMoneyButtonClicked() {
    // The count rises only in RestartAttackFight, so this is still the price on the button: 20 at
    // a count of 3, and 40 for the retry after it.
    const int cost = RaidRetries::GetCostForAttackFightRestart();
    if (!canPay(Currency::BossMoney, cost)) return showNotEnoughBossMoney();

    // Analytics has no kind of purchase for this, so it is not reported.
    GameManager::removeBossMoney(cost, BossMoneyPurchase::FloorUnlock, false);
    // Saved before the fight restarts, so the payment does not depend on how that fight ends.
    SaveLoadManager::saveGameAndScene();
    RestartAttackFight();
}

// Counts the retry, whichever way it was paid, which makes the next one dearer until the top
// price. It skips returnToBusiness, so the raid's fight data and attack mark remain for the new
// attempt.
void AttackLostPanel::RestartAttackFight() {
    RaidRetries::count();
    FightManager::attackBuff = true;
    dismiss().deactivatePanel();
}

} // namespace game
