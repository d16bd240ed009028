/*
 * Shows the waiting offline earnings and turns the player's decision into a factor of 1, 2 or 3.
 * Each way out, whether a button, the exit, or a watched or failed video, ends in `answer`, which
 * stores the factor with `OfflineManager` and closes the panel. No earnings are paid here: a
 * factor of 1 is paid once this panel's scene has gone, the others when the reward panel is
 * closed.
 */
#include "game/idle/offline/WelcomeBackPanelController.h"

#include "game/foundation/Foundation.h"
#include "game/idle/offline/CashCounter.h"
#include "game/idle/offline/CollectBoostRewards.h"
#include "game/idle/offline/OfflineManager.h"
#include "game/shop/Payments.h"
#include "game/shop/offers/IAPOfferManager.h"
#include "game/story/QuestReport.h"
#include "game/ui/widgets/PriceButton.h"
#include "platform/net/Http.h"
#include "wire/Protocol.h"
#include <fmt/format.h>

namespace game {

using engine::Text;

ENGINE_COMPONENT(WelcomeBackPanelController);

void WelcomeBackPanelController::start() {
    const double earnings = OfflineManager::calculatedOfflineEarnings;
    const IdleNumber cash = GameManager::getCashMoney(GameManager::getCurrentLocation());
    get<Text>("Absence/TimerText").setText(TimeSpanToString(OfflineManager::offlineTime));
    get<CashCounter>("Content_Smal/MoneyAmount").StartCounting(earnings);
    get<Text>("RemainigBoostText")
        .setText(fmt::format(
            "{} {}\n{} {}\n{} {}", OfflineManager::CalculateWelcomeBackTimeLabel(OfflineManager::offlineTime),
            localize("offline time"), shortAmountInSentence(earnings), localize("earnings will be added to"),
            shortAmountInSentence(cash), localize("current CASH")));
    get<Text>("BonusPanel/Text")
        .setText(localize("DoubleCollect") + " " + shortAmountInSentence(2 * earnings) + " " +
                 localize("DoubleWelcomeBack"));
    get<PriceButton>("ButtonX3").setPrice(triplePrice);

    onTap(this, "ButtonX1", &WelcomeBackPanelController::OnButtonX1Clicked);
    onTap(this, "ButtonX2", &WelcomeBackPanelController::OnButtonX2Clicked);
    onTap(this, "ButtonX3", &WelcomeBackPanelController::OnButtonX3Clicked);
    // Runs alongside the open panel; until the check succeeds, `isOnline` answers false.
    run(checkConnection());
}

void WelcomeBackPanelController::update() {
    showVideoButton(child("ButtonX2"), "1022");
}

engine::Routine WelcomeBackPanelController::checkConnection() {
    const platform::HttpCall call = platform::http().get(wire::serverOrigin() + "/");
    // The lambda refers to `call`, which lives in the routine's own frame and so outlasts the
    // wait.
    co_await engine::until([&] { return call.isDone(); });
    // The game's own server answers on a machine without a network too, so its answer alone tells nothing of that.
    internetActive = call.response().succeeded() && platform::http().isReachable();
}

void WelcomeBackPanelController::onVideoFailed(const std::string& reason) {
    VexLogger::Error("WelcomeBackPanelController.OnVideoWatched() Error:" + reason);
    // A failed video still settles the matter: the player gets the plain sum and is not asked
    // again.
    answer(1);
}

void WelcomeBackPanelController::OnButtonX2Clicked() {
    watch({.placement = "WelcomeBack",
           .requestor = VideoRequestors::WelcomeBack,
           .reward = {"WelcomeBack", "DoubleOfflineTime"},
           .attributionKey = "WelcomeBack",
           .offered = true});
}

void WelcomeBackPanelController::OnButtonX3Clicked() {
    // The order matters: a tap on a closing panel must not reach the payment, since `answer` would
    // then ignore the factor already paid for. If the payment is refused, the panel stays open for
    // another choice.
    if (!isClosing() && payBossMoney(triplePrice, BossMoneyPurchase::WelcomeBackMultiplier)) answer(3);
}

void WelcomeBackPanelController::answer(int factor) {
    // The first decision stands; a later tap or video callback must not replace the stored factor.
    if (isClosing()) return;

    OfflineManager::answer(factor);
    IAPOfferManager::allowedToBringUpOfferPanel = true;
    closePanel();
    // `OfflineManager::welcomeBack` pays this case itself, so no reward panel is needed.
    if (factor == 1) return;

    SaveLoadManager::Save();
    QuestReport::special(TaskType::SPECIAL_DOUBLE_OFFLINE_TIME);
    // The sum is passed on unmultiplied, because `InitInstance` applies the factor for display and
    // the payment applies it again to the same waiting sum.
    engine::instantiate("idle/CollectBoostRewards", engine::getObject("Canvas"))
        .get<CollectBoostRewards>("Panel")
        .InitInstance(OfflineManager::calculatedOfflineEarnings, factor);
}

} // namespace game
