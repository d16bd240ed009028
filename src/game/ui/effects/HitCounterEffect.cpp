/*
 * Tosses the text with one random impulse at the start, then waits, fades the whole canvas group
 * on unscaled time and destroys the object.
 */
#include "game/ui/effects/HitCounterEffect.h"

#include "engine/Engine.h"
#include "engine/base/Random.h"
#include "engine/graphics/CanvasGroup.h"
#include "engine/graphics/Text.h"
#include "engine/physics/Body.h"

namespace game {

ENGINE_COMPONENT(HitCounterEffect);

void HitCounterEffect::describe(engine::Binding<HitCounterEffect>& bind) {
    ENGINE_BIND(textBody, textObject, Force, VarianceHorizontal, VarianceVertical, fadeRange);
}

void HitCounterEffect::SetText(std::string_view text) {
    textObject->setText(text);
}

void HitCounterEffect::start() {
    PushText();
    run(FadeOut());
}

void HitCounterEffect::PushText() {
    const engine::Vec2 spread{engine::random().range(-1.0f, 1.0f), engine::random().range(-1.0f, 1.0f)};
    // The variance is the most that is added or taken away: a Force of 100 with a variance of 20
    // gives 80 to 120.
    textBody->addImpulse(Force + spread * engine::Vec2{VarianceHorizontal, VarianceVertical});
}

engine::Routine HitCounterEffect::FadeOut() {
    co_await engine::realSeconds(fadeRange.x);
    float elapsed = 0;
    // A fade time of 0 skips the loop, and with it the division by that time.
    while (elapsed < fadeRange.y) {
        elapsed += engine::clock().unscaledDeltaTime();
        get<engine::CanvasGroup>().setAlpha(1 - elapsed / fadeRange.y);
        co_await engine::nextFrame();
    }
    object().destroy();
}

} // namespace game
