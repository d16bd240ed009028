/*
 * Asks a supplied function for the seconds left on every update and writes them in the chosen
 * format. Until follow has been called, the text stays untouched.
 */
#include "game/shop/offers/OfferCountdown.h"

#include "engine/base/Numbers.h"
#include "game/foundation/Foundation.h"

#include <fmt/format.h>

namespace game {

ENGINE_COMPONENT(OfferCountdown);

void OfferCountdown::follow(std::function<double()> newSecondsLeft, Format newFormat) {
    secondsLeft = std::move(newSecondsLeft);
    format = newFormat;
    update();
}

std::string OfferCountdown::usualText(double seconds) {
    return TimeSpanToString(countdownLeft(seconds));
}

std::string OfferCountdown::clockText(double seconds) {
    const engine::TimeSpan left = countdownLeft(seconds);
    // Hours are not carried over into days: 90061 seconds read 25:01:01.
    return fmt::format("{}:{:02}:{:02}", engine::toInt(left.totalHours()), left.minutes(), left.seconds());
}

void OfferCountdown::update() {
    if (secondsLeft) get<engine::Text>().setText(format(std::max(secondsLeft(), 0.0)));
}

} // namespace game
