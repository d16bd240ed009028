#pragma once

#include "engine/base/DateTime.h"
#include "game/shop/offers/server/ShopPackage.h"

namespace game {

/// A package that the server offers between two moments of the local clock.
class ShopOffer {
public:
    bool getActivationStatus() const {
        const engine::DateTime now = engine::DateTime::now();
        return activationDate < now && now < timeOutDate;
    }

    double secondsLeft() const { return (timeOutDate - engine::DateTime::now()).totalSeconds(); }

    std::string productName;
    engine::DateTime timeOutDate;
    engine::DateTime activationDate;
    ShopPackage shopPackage;
};

} // namespace game
