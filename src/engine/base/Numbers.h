#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

/// To `decimals` places, halves to the even neighbour. This is how amounts are rounded.
double roundEven(double value, int decimals = 0);
/// To `decimals` places, halves away from zero.
double roundAway(double value, int decimals = 0);

/// Toward zero. Too large a value gives the type's limit, NaN gives zero. Use these in place of a cast.
int toInt(double value);
std::int64_t toInt64(double value);
/// Halves to even; saturating like `toInt`, as are the next two.
int roundToInt(double value);
int floorToInt(double value);
int ceilToInt(double value);
/// Toward zero. Throws std::overflow_error if the result does not fit or the value is NaN.
int checkedInt(double value);
std::int64_t checkedInt64(double value);

/// Unlike std::clamp it allows `high` below `low`, and converts the bounds to the value's type.
template <class T>
constexpr T clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    if (value < low) return low;
    return value > high ? high : value;
}

template <std::floating_point T>
constexpr T clamp01(T value) {
    return clamp(value, 0, 1);
}

/// From `from` at 0 to `to` at 1, and no further.
constexpr float lerp(float from, float to, float share) {
    return from + (to - from) * clamp01(share);
}

/// Where `value` lies between `from` (0) and `to` (1).
constexpr float inverseLerp(float from, float to, float value) {
    return from == to ? 0 : clamp01((value - from) / (to - from));
}

float moveTowards(float current, float target, float maxStep);
/// Wraps into the range from 0 to `length`.
float repeat(float value, float length);
/// Runs from 0 to `length` and back as `value` grows.
float pingPong(float value, float length);
/// Equal but for the last digit or so of a float.
bool approximately(float left, float right);

/// The plain text of a number: at most 15 significant digits (7 of a float), a point, no trailing zeros, and an
/// exponent only for the very large and small ("1.5E+15", "1E-05"). Also "NaN", "Infinity" and "-Infinity".
std::string numberText(double value);
std::string numberText(float value);
template <std::integral T>
std::string numberText(T value) {
    return std::to_string(value);
}

/// A number by a pattern, with halves rounded away from zero and the same text in every locale.
/// - Digits: "0" is always shown, "#" only if needed, "," groups thousands: "0.##", "00", "#,##0.0".
/// - Or a letter and a count: "F2" fixed decimals, "N0" the same in groups, "D2" whole and padded with zeros,
///   "P0" per cent, "C2" dollars.
/// Throws std::invalid_argument for any other pattern.
std::string formatNumber(double value, std::string_view pattern);
std::string formatNumber(float value, std::string_view pattern);
template <std::integral T>
std::string formatNumber(T value, std::string_view pattern) {
    return formatNumber(static_cast<double>(value), pattern);
}

} // namespace engine
