/*
 * Keeps the two boost buttons up to date with the state held by the current IdleManager. Taps go
 * to that manager's handlers, while a routine started with the component redraws both buttons once
 * a second. Nothing is stored here, so a change made elsewhere shows at the next redraw.
 */
#include "game/idle/boosts/BoostButtons.h"

#include "game/foundation/Foundation.h"
#include "game/idle/IdleManager.h"
#include "game/shop/VideoAds.h"
#include "game/ui/bars/FastForwardButton.h"

namespace game {

ENGINE_COMPONENT(BoostButtons);

void BoostButtons::describe(engine::Binding<BoostButtons>& bind) {
    ENGINE_BIND(boostButton, fastForwardButton);
}

void BoostButtons::start() {
    onTap(this, boostButton->get<engine::Button>("Button"), &IdleManager::OnBoostButtonClicked);
    onTap(this, fastForwardButton->get<engine::Button>("Button"), &IdleManager::OnFastForwardBoostButtonClicked);
    runUntilDestroyed(refreshEachSecond());
}

// Draws before the first wait, so the buttons are right from the start. The loop has no end of its
// own and relies on runUntilDestroyed to stop it.
engine::Routine BoostButtons::refreshEachSecond() {
    for (;;) {
        const std::string timeLeft = IdleManager::current()->boostInfo.ToString();
        boostButton->get<engine::Text>("Button/BoostText").setText(timeLeft.empty() ? localize("BOOST") : timeLeft);
        showFastForward();
        co_await engine::realSeconds(1);
    }
}

void BoostButtons::showFastForward() {
    using enum FastForwardBoost::State;
    using Look = FastForwardButton::BUTTONSTATE;
    const FastForwardBoost& boost = IdleManager::current()->fastForward;
    // A permanent fast-forward is shown as idle whatever its timer says, and counts as on offer
    // without an ad being available.
    const auto state = FastForwardBoost::isPermanent() ? Idle : boost.state();
    const bool isOnOffer = FastForwardBoost::isPermanent() || VideoAds::isAdAvailable();

    auto& face = fastForwardButton->get<FastForwardButton>();
    face.SetButtonState(state == Idle ? Look::idle : state == Active ? Look::active : Look::cooldown);
    // Grows from 0 to 1 as the wait runs out: with half of the wait left it is 0.5.
    face.SetCooldownFactor(
        static_cast<float>(1 - boost.secondsLeft() / FastForwardBoost::FastForwardWaitTimeInSeconds));
    fastForwardButton->get<engine::Text>("Button/RichText")
        .setText(state == Idle ? localize(isOnOffer ? "1711" : "1703") : TimeSpanToString(boost.secondsLeft()));
}

} // namespace game
