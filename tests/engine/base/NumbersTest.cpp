/*
 * Checks rounding, narrowing to integers, and the two ways a number becomes text: by a pattern, or
 * plain. The cases sit on ties, at the ends of the integer types, and where binary fractions
 * differ from the decimals a player expects.
 */
#include "engine/base/Numbers.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

TEST(Numbers, HalvesGoToTheEvenNeighbourOrAwayFromZero) {
    EXPECT_EQ(roundEven(2.5), 2);
    // Both 0.375 and 0.125 are exact in binary, so these are true ties: 37.5 goes to 38 and 12.5
    // to 12.
    EXPECT_EQ(roundEven(0.375, 2), 0.38);
    EXPECT_EQ(roundEven(0.125, 2), 0.12);
    EXPECT_EQ(roundAway(-2.5), -3);
    // Multiplying 1e308 by 100 would overflow, yet the value must come back unchanged.
    EXPECT_EQ(roundEven(1e308, 2), 1e308);
}

TEST(Numbers, NarrowingSaturatesOrThrows) {
    EXPECT_EQ(toInt(-2.9), -2);
    EXPECT_EQ(toInt(1e10), std::numeric_limits<int>::max());
    EXPECT_EQ(toInt64(0x1p63), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(floorToInt(notANumber), 0);
    // The fraction is dropped before the range is checked, so this still fits, while 2147483648.0
    // is one too many.
    EXPECT_EQ(checkedInt(-2147483648.5), std::numeric_limits<int>::min());
    EXPECT_THROW(checkedInt(2147483648.0), std::overflow_error);
    EXPECT_THROW(checkedInt64(notANumber), std::overflow_error);
}

TEST(Numbers, PatternsRoundTheDigitsThatAPlayerSees) {
    const struct {
        double value;
        const char* pattern;
        const char* text;
    } cases[] = {
        {0, "0.##", "0"},
        {-12.346, "0.##", "-12.35"},
        {999.95, "0.#", "1000"},
        {2.675, "0.00", "2.68"},
        {0.5, "#.##", ".5"},
        {0.005, "0.##", "0.01"},
        {-0.004, "0.##", "0"},
        {0.0004, "F2", "0.00"},
        {7, "00", "07"},
        {-7, "D3", "-007"},
        {1234567.5, "N0", "1,234,568"},
        {123456, "#,##0.0", "123,456.0"},
        {0.256, "P0", "26%"},
        {1.99, "C2", "$1.99"},
        {1e20, "0", "100000000000000000000"},
        {notANumber, "0", "NaN"},
    };
    for (const auto& [value, pattern, text] : cases)
        EXPECT_EQ(formatNumber(value, pattern), text);
    // As a float 1.15 is stored slightly low, near 1.14999998, so 1.2 appears only if the short
    // decimal is rounded.
    EXPECT_EQ(formatNumber(1.15F, "0.0"), "1.2");
    EXPECT_THROW(formatNumber(1, "Q2"), std::invalid_argument);
}

TEST(Numbers, PlainTextHidesTheNoiseOfTheLastBits) {
    EXPECT_EQ(numberText(0.1 + 0.2), "0.3");
    EXPECT_EQ(numberText(12.53F), "12.53");
    EXPECT_EQ(numberText(1e14), "100000000000000");
    EXPECT_EQ(numberText(1.5e15), "1.5E+15");
    EXPECT_EQ(numberText(-0.0), "0");
}

} // namespace
} // namespace engine
