#pragma once

#include "engine/base/Record.h"

#include <string>

namespace game {

/// A stack of vouchers, each of which pays at once what a business makes in its duration.
class InstantCash {
public:
    InstantCash() = default;
    InstantCash(std::string name, int amount, float durationInSeconds)
        : name(std::move(name)), amount(amount), durationInSeconds(durationInSeconds) {}

    /// Vouchers of one name stack, whatever their durations.
    std::string name;
    int amount = 0;
    float durationInSeconds = 0;

    /// What one voucher pays in a business with that cash rate.
    double rewardAt(double cashRate) const;
    /// Leaves out the parts that are zero: "1d", "1h:30m", "45s".
    static std::string TimeSpanToString(double seconds);

    SAVED_FIELDS(name, amount, durationInSeconds)
};

} // namespace game
