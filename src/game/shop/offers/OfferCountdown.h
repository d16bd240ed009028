#pragma once

#include "engine/core/Component.h"

#include <functional>

namespace game {

/// Keeps the text on its object at the time that an offer has left. It stops at zero.
class OfferCountdown : public engine::Component {
public:
    using Format = std::string (*)(double seconds);

    void follow(std::function<double()> newSecondsLeft, Format newFormat = &usualText);

    /// The game's usual text of a duration, to the nearest second.
    static std::string usualText(double seconds);
    /// "9:04:59"
    static std::string clockText(double seconds);

private:
    void update() override;

    std::function<double()> secondsLeft;
    Format format = &usualText;
};

} // namespace game
