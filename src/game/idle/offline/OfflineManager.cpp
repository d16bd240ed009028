/*
 * Reckons what a business earned during an absence and holds the sum until it is paid. `update`
 * handles the first absence once the scene has loaded, and `onPause` the later ones.
 * `HandleOfflineTime` then either pays at once or runs `welcomeBack`, which waits for the panel's
 * scene to come and go. The player's choice travels through a stored preference, which
 * `payWaitingEarnings` reads and deletes.
 */
#include "game/idle/offline/OfflineManager.h"

#include "engine/graphics/Screen.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/saves/SecurePlayerPrefs.h"
#include "game/idle/IdleManager.h"
#include "game/idle/flow/CashMoneyTransferer.h"
#include "game/shop/offers/IAPOfferManager.h"

#include "engine/base/Numbers.h"
#include "game/foundation/time/GameClock.h"
#include <fmt/format.h>

namespace game {

namespace {

using engine::DateTime;
using engine::TimeSpan;

constexpr std::string_view panelScene = "WelcomeBackScene";
constexpr std::string_view answerKey = "FactorAnswerFromWelcomeBack";
constexpr std::string_view answerPrefix = "DO_NOT_TRANSLATE_WelcomeBackAnswer:Factor";
constexpr int payoutCoins = 200;

// Empty means that no choice is waiting, which differs from a choice of 1. A stored answer with an
// unknown ending counts as 1.
std::optional<int> chosenFactor() {
    const std::string answer = SecurePlayerPrefs::GetString(answerKey);
    if (answer.empty()) return std::nullopt;
    return answer.ends_with("Factor3") ? 3 : answer.ends_with("Factor2") ? 2 : 1;
}

} // namespace

ENGINE_COMPONENT(OfflineManager);

IdleNumber OfflineManager::CalculateOfflineEarnings(TimeSpan absence) {
    const double seconds = engine::roundEven(absence.totalSeconds());
    // Time is rounded to whole seconds first: 90.4 seconds at a rate of 1.5 pay 90 * 1.5 = 135.
    // Below one second, or for a negative absence, the result is 0 and no current `IdleManager` is
    // needed.
    return seconds < 1 ? 0 : engine::roundEven(seconds * IdleManager::current()->CalculateIdleCash(), 2);
}

std::string OfflineManager::CalculateWelcomeBackTimeLabel(TimeSpan absence) {
    if (engine::roundEven(absence.totalSeconds()) < 1) return {};

    // Once a larger unit is written, the smaller ones follow even at zero: 65 seconds give
    // "01m:05s", and a day and five seconds "1d:00h:00m:05s".
    std::string label = absence.days() >= 1 ? fmt::format("{}d:", absence.days()) : "";
    if (absence.hours() > 0 || !label.empty()) label += fmt::format("{:02}h:", absence.hours());
    if (absence.minutes() > 0 || !label.empty()) label += fmt::format("{:02}m:", absence.minutes());
    return label + fmt::format("{:02}s", absence.seconds());
}

void OfflineManager::answer(int factor) {
    SecurePlayerPrefs::SetString(answerKey, fmt::format("{}{}", answerPrefix, factor));
}

void OfflineManager::payWaitingEarnings() {
    const int factor = chosenFactor().value_or(1);
    // The sum is set to zero before it is paid, so a second call pays nothing.
    if (const double earnings = std::exchange(calculatedOfflineEarnings, 0); earnings > 0) {
        const engine::Vec2 coinStart = engine::screen().size() * engine::Vec2{0.5f, 0.3f};
        CashMoneyTransferer::transferMoneyToCash(coinStart, earnings, factor, payoutCoins);
        playSound("coins");
        SaveLoadManager::Save();
    }
    // Deleted even when nothing was paid, or an old choice would multiply later earnings.
    SecurePlayerPrefs::DeleteKey(answerKey);
}

bool OfflineManager::offlineManagerHandleOfflineTimeCalled() {
    const auto manager = findScripts<OfflineManager>();
    return manager && manager->hasHandledAbsence;
}

void OfflineManager::update() {
    if (!hasHandledAbsence && SaveLoadManager::SceneLoaded()) HandleOfflineTime();
}

void OfflineManager::onPause(bool paused) {
    // While the welcome-back panel is being handled, a return from the background starts no second
    // round.
    if (!paused && welcomeBackDialogHandlingFinished()) HandleOfflineTime();
}

void OfflineManager::HandleOfflineTime() {
    hasHandledAbsence = true;
    // The present moment becomes the start of the next absence, so the same stretch is not counted
    // twice.
    const TimeSpan absence = GameClock::since(std::exchange(oldDateTime, GameClock::utcNow()));
    const int seconds = engine::roundToInt(absence.totalSeconds());

    // The game was left between the player's choice and its payment.
    if (chosenFactor()) payWaitingEarnings();

    // Earnings left waiting by an earlier absence are told with that absence, however long this one was.
    const bool hasLeftOver = calculatedOfflineEarnings > 0;
    // With 600 seconds still waiting, a new absence of 300 makes the panel tell of 900. One of 60
    // seconds adds neither time nor money, but the panel still opens for the rest.
    if (!hasLeftOver) offlineTime = TimeSpan();
    if (seconds > welcomeBackMinTimeToShowDialog) {
        calculatedOfflineEarnings += CalculateOfflineEarnings(absence);
        offlineTime = offlineTime + absence;
    }

    // The preference moves only the threshold for the panel. Set to 600, an absence of 300 seconds
    // is paid without asking.
    const int shortestWithPanel =
        platform::preferences().getInt("WelcomeBackMinTimeToShowDialog", welcomeBackMinTimeToShowDialog);
    // The panel tells how long the player was away, so it needs an absence to tell of: earnings waiting from a save
    // that kept no absence are paid without it.
    const bool hasAbsenceToTell = !CalculateWelcomeBackTimeLabel(offlineTime).empty();
    if (calculatedOfflineEarnings > 0 && hasAbsenceToTell && (hasLeftOver || seconds > shortestWithPanel)) {
        run(welcomeBack());
    } else {
        payWaitingEarnings();
        finishHandling();
    }
}

engine::Routine OfflineManager::welcomeBack() {
    isWelcoming = true;
    const DateTime opened = GameClock::utcNow();
    SaveLoadManager::Save();

    co_await engine::until([] { return !SceneChangeManager::waitingForStorySceneToLoad; });
    SceneChangeManager::LoadSceneAdditive(panelScene);
    // Neither loading nor loaded means that the panel's scene has gone again; testing for loaded
    // alone would end the wait before it had opened.
    co_await engine::until(
        [] { return !engine::scenes().isLoading(panelScene) && !engine::scenes().isLoaded(panelScene); });

    // A doubled or tripled sum is collected in a panel of its own.
    if (chosenFactor() == 1) {
        // With the plain sum, the time spent in the panel is paid too, without the minimum length:
        // 30 seconds at a rate of 2 add 60.
        calculatedOfflineEarnings += CalculateOfflineEarnings(GameClock::since(opened));
        payWaitingEarnings();
    }
    finishHandling();
}

void OfflineManager::finishHandling() {
    isWelcoming = false;
    IAPOfferManager::allowedToBringUpTimelimitedOffer = true;
}

} // namespace game
