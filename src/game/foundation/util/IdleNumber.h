#pragma once

#include "engine/base/Record.h"
#include "engine/base/Strings.h"

#include <algorithm>
#include <string>

namespace game {

/// An amount of cash, a price or a rate. It converts to and from double; what is smaller than a hundredth becomes zero.
class IdleNumber {
public:
    IdleNumber() = default;
    IdleNumber(double amount) { SetValue(amount); }

    operator double() const { return value; }
    double getValue() const { return value; }
    void SetValue(double amount);
    IdleNumber& operator+=(double amount) { return *this = value + amount; }
    IdleNumber& operator-=(double amount) { return *this = value - amount; }

    /// The short text that the whole game shows: "12.3", "1.5K", "42aa".
    std::string ToString() const;
    /// Unlike ==, NaN equals NaN.
    bool Equals(IdleNumber other) const;

    SAVED_FIELDS(value)
    /// No amount of the game is below zero, so a file that holds one reads it as none.
    void afterLoad() { SetValue(std::max(value, 0.0)); }

private:
    double value = 0;
};

inline std::string shortAmount(IdleNumber amount) {
    return amount.ToString();
}

/// The short text for a sentence. The numbers' font has capitals only, so a label shows "42aa" as "42AA"; a sentence
/// in the body font says it the same way.
inline std::string shortAmountInSentence(IdleNumber amount) {
    return engine::toUpper(amount.ToString());
}

} // namespace game
