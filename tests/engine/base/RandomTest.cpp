/*
 * Checks that equal seeds give equal draws, and that ranges, shuffles and weights cover what they
 * should. The seeds are fixed, so a run does not pass or fail by chance.
 */
#include "engine/base/Random.h"

#include "engine/base/Regex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>

namespace engine {
namespace {

TEST(Random, ASeedRepeatsItsDraws) {
    const std::string guid = Random(7).guid();
    EXPECT_EQ(guid, Random(7).guid());
    EXPECT_NE(guid, Random(8).guid());
    EXPECT_TRUE(Regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}").matchesWhole(guid));
}

TEST(Random, RangesLeaveOutTheirEndAndShufflesReachEveryOrder) {
    Random dice(1);
    std::set<int> upward;
    std::set<int> downward;
    std::set<std::array<int, 3>> orders;
    for (int draw = 0; draw < 200; ++draw) {
        upward.insert(dice.range(-1, 2));
        // With the end below the start the range runs downwards and still leaves out its end: 2 to
        // 0 gives 2 and 1.
        downward.insert(dice.range(2, 0));
        std::array cards{1, 2, 3};
        dice.shuffle(cards);
        orders.insert(cards);
    }
    EXPECT_EQ(upward, (std::set{-1, 0, 1}));
    EXPECT_EQ(downward, (std::set{1, 2}));
    // Three cards have 3! = 6 orders.
    EXPECT_EQ(orders.size(), 6U);
    EXPECT_EQ(dice.range(4, 4), 4);
    EXPECT_THROW(dice.index(0), std::out_of_range);
}

TEST(Random, WeightsSetTheShares) {
    Random dice(1);
    constexpr std::array weights{0.0, 1.0, 3.0, 0.0};
    std::array<int, 4> counts{};
    for (int draw = 0; draw < 4000; ++draw)
        ++counts.at(dice.weightedIndex(weights));
    EXPECT_EQ(counts[0] + counts[3], 0);
    // The weight 3 of 4 in all gives 3000 of 4000 draws; the standard deviation is about 27, so
    // 100 is a wide margin.
    EXPECT_NEAR(counts[2], 3000, 100);
}

} // namespace
} // namespace engine
