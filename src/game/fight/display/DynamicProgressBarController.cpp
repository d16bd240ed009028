/*
 * Shares of one maximum drive three fills: updateProgressBars sets the front and the shield at
 * once and fixes a new goal, and update then moves the back to it over chipSpeed seconds.
 */
#include "game/fight/display/DynamicProgressBarController.h"

#include "engine/Engine.h"
#include "engine/graphics/Image.h"

namespace game {

ENGINE_COMPONENT(DynamicProgressBarController);

void DynamicProgressBarController::describe(engine::Binding<DynamicProgressBarController>& bind) {
    ENGINE_BIND(front, back, shieldBar, lostColor, gainedColor, chipSpeed);
}

void DynamicProgressBarController::updateProgressBars(double current, double maximum, double shieldStrength) {
    if (maximum == 0) return;
    const auto shareOf = [=](double value) { return static_cast<float>(std::clamp(value / maximum, 0.0, 1.0)); };

    front->setFillAmount(shareOf(current));
    const float newTotal = shareOf(current + shieldStrength);
    if (shieldBar) shieldBar->setFillAmount(shieldStrength > 0 ? newTotal : 0);
    // The same total again must not restart a catch-up that is under way.
    if (newTotal == total) return;

    total = newTotal;
    lerpTimer = 0;
    back->setColor(total < back->fillAmount() ? lostColor : gainedColor);
}

void DynamicProgressBarController::settle() {
    back->setFillAmount(total);
}

void DynamicProgressBarController::update() {
    const float shown = back->fillAmount();
    if (shown == total) return;

    lerpTimer += engine::clock().deltaTime();
    // The share grows while the gap shrinks, and at 1 std::lerp gives exactly total, which ends
    // the updates.
    back->setFillAmount(std::lerp(shown, total, std::min(lerpTimer / chipSpeed, 1.0f)));
}

} // namespace game
