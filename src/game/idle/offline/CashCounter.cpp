/*
 * Rewrites the text from a growing share of the amount, between two sounds.
 */
#include "game/idle/offline/CashCounter.h"

#include "engine/animation/Tween.h"
#include "game/foundation/Foundation.h"

namespace game {

ENGINE_COMPONENT(CashCounter);

void CashCounter::StartCounting(double amount) {
    // Stopped first, or an earlier count would go on writing to the same text.
    counting.stop();
    counting = run(countTo(amount));
}

engine::Routine CashCounter::countTo(double amount) {
    playSound("coins");
    co_await engine::realTween(
        1, [&](float share) { get<engine::Text>().setText(shortAmount(amount * static_cast<double>(share))); });
    playSound("cash");
}

} // namespace game
