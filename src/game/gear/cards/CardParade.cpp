/*
 * Runs a timed routine that hides the reward, lets the caller fill it, and reveals it with a
 * sound.
 */
#include "game/gear/cards/CardParade.h"

#include "engine/base/Clock.h"
#include "game/foundation/Foundation.h"

namespace game {
namespace {

constexpr double secondsPerCard = 1.5;
constexpr double secondsBeforeCard = 0.25;

} // namespace

ENGINE_COMPONENT(CardParade);

void CardParade::describe(engine::Binding<CardParade>& bind) {
    ENGINE_BIND(stopCongratAnimation);
}

void CardParade::play(std::size_t count, std::function<void(std::size_t)> show, std::function<void()> onEnd) {
    // A stop left over from the last parade would otherwise end this one before its first card.
    stopCongrat = false;
    object().setActive(true);
    run(parade(count, std::move(show), std::move(onEnd)));
}

engine::Routine CardParade::parade(std::size_t count, std::function<void(std::size_t)> show,
                                   std::function<void()> onEnd) {
    for (std::size_t index = 0; index < count && !stopCongrat; ++index) {
        // Taken before the quarter second of hiding, so a card is visible for about 1.25 of its
        // 1.5 seconds.
        const double endTime = engine::clock().unscaledTime() + secondsPerCard;
        child("Reward").setActive(false);
        show(index);
        co_await engine::realSeconds(secondsBeforeCard);
        child("Reward").setActive(true);
        playSound("cardFlip");
        // A stop ends this wait and then the loop: the remaining cards are skipped, but `onEnd` is
        // still called.
        co_await engine::until([=, this] { return stopCongrat || engine::clock().unscaledTime() >= endTime; });
    }
    onEnd();
    object().setActive(false);
}

} // namespace game
