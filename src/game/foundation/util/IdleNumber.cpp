/*
 * Cleans amounts as they are stored and turns them into short text by dividing out powers of a
 * thousand and adding a suffix.
 */
#include "game/foundation/util/IdleNumber.h"

#include "engine/base/Numbers.h"

#include <array>
#include <cmath>
#include <limits>

namespace game {
namespace {

constexpr double smallestAmount = 0.01;
constexpr double unitStep = 1000;

// Magnitude 1 gives "K". From 5 on, two letters count in base 26: 5 is "aa", 6 is "ab", 31 is
// "ba". The largest double has magnitude 102, so the first letter never passes 'd'.
std::string suffixOf(int magnitude) {
    static constexpr std::array units{"", "K", "M", "B", "T"};
    constexpr int letters = 26;

    const int beyondUnits = magnitude - static_cast<int>(units.size());
    if (beyondUnits < 0) return units.at(static_cast<std::size_t>(magnitude));
    return {static_cast<char>('a' + beyondUnits / letters), static_cast<char>('a' + beyondUnits % letters)};
}

} // namespace

void IdleNumber::SetValue(double amount) {
    if (std::isnan(amount))
        value = std::numeric_limits<double>::quiet_NaN();
    else
        value = std::abs(amount) < smallestAmount ? 0 : amount;
}

std::string IdleNumber::ToString() const {
    if (!std::isfinite(value)) return engine::numberText(value);
    // Amounts below 1 leave here, negative ones too, as the logarithm below is negative or
    // undefined for them.
    if (value < 1) return engine::formatNumber(value, "0.##");

    // The power of a thousand in the value: 1500 gives 1, and is shown as 1500 / 1000 with "K".
    const int magnitude = engine::toInt(std::log(value) / std::log(unitStep));
    if (magnitude == 0) return engine::formatNumber(value, "0.#");
    return engine::formatNumber(value / std::pow(unitStep, magnitude), "#.##") + suffixOf(magnitude);
}

bool IdleNumber::Equals(IdleNumber other) const {
    return value == other.value || (std::isnan(value) && std::isnan(other.value));
}

} // namespace game
