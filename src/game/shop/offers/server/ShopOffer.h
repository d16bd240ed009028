#pragma once

#include "engine/base/DateTime.h"
#include "game/foundation/time/GameClock.h"
#include "game/shop/offers/server/ShopPackage.h"

namespace game {

/// A package that the server offers between two moments, in UTC.
class ShopOffer {
public:
    bool getActivationStatus() const {
        const engine::DateTime now = GameClock::utcNow();
        return activationDate < now && now < timeOutDate;
    }

    double secondsLeft() const { return (timeOutDate - GameClock::utcNow()).totalSeconds(); }

    std::string productName;
    engine::DateTime timeOutDate;
    engine::DateTime activationDate;
    ShopPackage shopPackage;
};

} // namespace game
