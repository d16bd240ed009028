#pragma once

#include "engine/core/Object.h"

namespace game {

/// Turns what a business has made into the city's cash.
class CashMoneyTransferer {
public:
    /// The cash is there at once; the coins that fly to the counter are only for the eye.
    static void transferMoneyToCash(engine::Vec2 screenPoint, double money, double boostFactor, int coins);
    static void transferMoneyToCash(const engine::Object& from, double money, double boostFactor, int coins);
};

} // namespace game
