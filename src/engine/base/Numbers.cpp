/*
 * Turns floating-point values into whole numbers and text, with a defined result at the edges. The
 * conversions to whole numbers share one range test, `fits`, and then either saturate or throw;
 * the rounding ones round as a double first, so the cast has no fraction left to drop. Patterned
 * text runs in stages: `styleOf` parses the pattern into a `NumberStyle`, `scaledDigits` gives the
 * rounded digits with no point in them, and `styledText` puts the zeros, point, groups and sign
 * back. Nothing is kept between calls.
 */
#include "engine/base/Numbers.h"

#include "engine/base/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace engine {
namespace {

constexpr int doubleDigits = 15;
constexpr int floatDigits = 7;

// Shifts the wanted places before the point, rounds and shifts back. At two decimals 0.125 becomes
// 12.5, which `roundEven` takes to 12 and so 0.12, and `roundAway` to 13 and so 0.13. NaN passes
// through as NaN.
double roundWith(double (*toWhole)(double), double value, int decimals) {
    // From here on a double has no fraction, and scaling it could overflow.
    constexpr double alwaysWhole = 1e16;
    if (std::abs(value) >= alwaysWhole) return value;
    const double scale = std::pow(10.0, decimals);
    return toWhole(value * scale) / scale;
}

template <class Integer>
bool fits(double value) {
    // For signed types only: the lowest value is a negated power of two and exact as a double,
    // while the highest 64-bit value is not. Its negation therefore serves as the upper bound,
    // excluded. For int, 2147483647.9 fits and 2147483648 does not. NaN fails both comparisons.
    constexpr auto lowest = static_cast<double>(std::numeric_limits<Integer>::min());
    return std::trunc(value) >= lowest && value < -lowest;
}

template <class Integer>
Integer saturated(double value) {
    // Casting a double that is out of range is undefined, so the test must come before the cast.
    if (fits<Integer>(value)) return static_cast<Integer>(value);
    // NaN needs its own line, as the comparison below is false for it and would give the lowest
    // value.
    if (std::isnan(value)) return 0;
    return value > 0 ? std::numeric_limits<Integer>::max() : std::numeric_limits<Integer>::min();
}

template <class Integer>
Integer checked(double value) {
    if (!fits<Integer>(value)) throw std::overflow_error(numberText(value) + " does not fit a whole number");
    return static_cast<Integer>(value);
}

std::string generalText(double value, int digits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Zero is handled apart so that negative zero does not come out as "-0".
    return value == 0 ? "0" : fmt::format("{:.{}G}", value, digits);
}

struct NumberStyle {
    std::size_t minWholeDigits = 1;
    std::size_t minDecimals = 0;
    std::size_t maxDecimals = 0;
    bool grouped = false;
    double factor = 1;
    std::string_view prefix = {};
    std::string_view suffix = {};
};

NumberStyle digitStyle(std::string_view pattern) {
    // Without a point the search result is cut to the pattern's length, which leaves `decimals`
    // empty. "#,##0.0" gives one whole digit, one decimal and groups; "0.##" gives no required
    // decimal and at most two.
    const std::size_t point = std::min(pattern.find('.'), pattern.size());
    const std::string_view whole = pattern.substr(0, point);
    const std::string_view decimals = pattern.substr(std::min(point + 1, pattern.size()));
    return {.minWholeDigits = static_cast<std::size_t>(std::ranges::count(whole, '0')),
            .minDecimals = static_cast<std::size_t>(std::ranges::count(decimals, '0')),
            .maxDecimals = decimals.size(),
            .grouped = contains(whole, ",")};
}

NumberStyle styleOf(std::string_view pattern) {
    constexpr int maxCount = 99;
    if (!pattern.empty() && pattern.find_first_not_of("0#,.") == std::string_view::npos) return digitStyle(pattern);

    // A letter without a count, such as "F", gets no number here and ends at the throw, as does an
    // empty pattern.
    const std::optional<int> written = pattern.size() > 1 ? parseInt(pattern.substr(1)) : std::nullopt;
    if (written && *written >= 0 && *written <= maxCount) {
        const auto count = static_cast<std::size_t>(*written);
        switch (toUpper(pattern.substr(0, 1)).front()) {
        // Even "D0" keeps one digit, so that zero does not become empty text.
        case 'D': return {.minWholeDigits = std::max<std::size_t>(count, 1)};
        case 'F': return {.minDecimals = count, .maxDecimals = count};
        case 'N': return {.minDecimals = count, .maxDecimals = count, .grouped = true};
        case 'C': return {.minDecimals = count, .maxDecimals = count, .grouped = true, .prefix = "$"};
        case 'P': return {.minDecimals = count, .maxDecimals = count, .grouped = true, .factor = 100, .suffix = "%"};
        default: break;
        }
    }
    throw std::invalid_argument(fmt::format("unknown number pattern \"{}\"", pattern));
}

// Adds one to a decimal number held as text. "199" turns its nines to zeros and raises the 1,
// giving "200"; "99" runs out of digits and grows to "100". Empty text counts as zero and becomes
// "1", which `scaledDigits` needs when 0.7 is rounded to no decimals.
void addOne(std::string& digits) {
    std::size_t position = digits.size();
    while (position > 0 && digits[position - 1] == '9')
        digits[--position] = '0';
    if (position == 0) {
        digits.insert(0, "1");
    } else {
        ++digits[position - 1];
    }
}

/// The digits of `magnitude` times ten to the `decimals`, rounded to a whole number. The rounding looks at the
/// decimal digits that a player would expect, so 2.675 goes up although the nearest double lies just below it.
std::string scaledDigits(double magnitude, int significant, std::size_t decimals) {
    // On the stack, as counters ask for their text several times a second.
    fmt::memory_buffer buffer;
    fmt::format_to(std::back_inserter(buffer), "{:.{}e}", magnitude, significant - 1);
    const std::string_view scientific(buffer.data(), buffer.size());
    const std::size_t exponentAt = scientific.find('e');
    // Counts the digits to keep: those before the point, from the exponent, plus the decimals. For
    // 2.675 at two decimals the exponent is 0, so three are kept; the next digit is a 5 and "267"
    // becomes "268".
    const int wanted = parseInt(scientific.substr(exponentAt + 1)).value_or(0) + 1 + static_cast<int>(decimals);
    // The value is below a tenth of the last place, so it cannot round up: 0.004 at one decimal
    // gives -1.
    if (wanted < 0) return {};

    std::string digits(scientific.substr(2, exponentAt - 2));
    digits.insert(digits.begin(), scientific.front());
    const auto length = static_cast<std::size_t>(wanted);
    const bool roundsUp = length < digits.size() && digits[length] >= '5';
    // This also lengthens: places beyond the significant digits are filled with zeros.
    digits.resize(length, '0');
    if (roundsUp) addOne(digits);
    // For zero no other digit is found and the whole text is erased. `styledText` relies on that
    // empty result to tell that nothing is left of the value.
    return digits.erase(0, digits.find_first_not_of('0'));
}

std::string inGroups(std::string digits) {
    constexpr std::size_t groupSize = 3;
    // Working from the right keeps the positions still to come valid: "1234567" becomes "1234,567"
    // and then "1,234,567".
    for (std::size_t end = digits.size(); end > groupSize; end -= groupSize)
        digits.insert(end - groupSize, ",");
    return digits;
}

std::string styledText(double value, int significant, const NumberStyle& style) {
    value *= style.factor;
    // Tested after the factor, which can itself overflow. Such text carries no prefix or suffix.
    if (!std::isfinite(value)) return numberText(value);

    const std::string digits = scaledDigits(std::abs(value), significant, style.maxDecimals);
    const std::size_t width = style.minWholeDigits + style.maxDecimals;
    // Padding to the full width ensures that the decimals can be cut off the end. 0.5 with "0.00"
    // has the digits "50", padded to "050" and split into "0" and "50".
    const std::string padded = std::string(width - std::min(width, digits.size()), '0') + digits;
    const std::string whole = padded.substr(0, padded.size() - style.maxDecimals);
    std::string decimals = padded.substr(whole.size());
    while (decimals.size() > style.minDecimals && decimals.back() == '0')
        decimals.pop_back();

    // A negative value that rounds to nothing loses its sign: -0.004 with "F2" is "0.00".
    const std::string_view sign = value < 0 && !digits.empty() ? "-" : "";
    return fmt::format("{}{}{}{}{}{}", sign, style.prefix, style.grouped ? inGroups(whole) : whole,
                       decimals.empty() ? "" : ".", decimals, style.suffix);
}

} // namespace

double roundEven(double value, int decimals) {
    return roundWith(std::nearbyint, value, decimals);
}

double roundAway(double value, int decimals) {
    return roundWith(std::round, value, decimals);
}

int toInt(double value) {
    return saturated<int>(value);
}

std::int64_t toInt64(double value) {
    return saturated<std::int64_t>(value);
}

int roundToInt(double value) {
    return toInt(std::nearbyint(value));
}

int floorToInt(double value) {
    return toInt(std::floor(value));
}

int ceilToInt(double value) {
    return toInt(std::ceil(value));
}

int checkedInt(double value) {
    return checked<int>(value);
}

std::int64_t checkedInt64(double value) {
    return checked<std::int64_t>(value);
}

float moveTowards(float current, float target, float maxStep) {
    // Returning the target itself ends the movement exactly there, with no overshoot. A negative
    // `maxStep` moves away from it.
    if (std::abs(target - current) <= maxStep) return target;
    return target > current ? current + maxStep : current - maxStep;
}

float repeat(float value, float length) {
    // Rounding the quotient down wraps negative values too: -1 with length 3 gives 2. The clamp
    // catches rounding errors at the ends, and a length of zero or less gives 0.
    return length > 0 ? clamp(value - std::floor(value / length) * length, 0, length) : 0;
}

float pingPong(float value, float length) {
    // With length 3, the value 5 lies 2 from the middle of the doubled range and gives 1.
    return length - std::abs(repeat(value, 2 * length) - length);
}

bool approximately(float left, float right) {
    constexpr float tolerance = 1e-6F;
    // The tolerance grows with the larger operand, so it shrinks along with values near zero.
    return std::abs(left - right) <= tolerance * std::max(std::abs(left), std::abs(right));
}

std::string numberText(double value) {
    return generalText(value, doubleDigits);
}

std::string numberText(float value) {
    // The float widens to a double, and seven digits hide the noise this brings: 0.1F stays "0.1".
    return generalText(value, floatDigits);
}

std::string formatNumber(double value, std::string_view pattern) {
    return styledText(value, doubleDigits, styleOf(pattern));
}

std::string formatNumber(float value, std::string_view pattern) {
    return styledText(value, floatDigits, styleOf(pattern));
}

} // namespace engine
