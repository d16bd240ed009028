#pragma once

#include <array>
#include <cstdint>

// The rules of clans and racketeerings that the game shows and its server enforces.

namespace wire::clans {

constexpr int firstLevelPoints = 5000;
constexpr float levelFactor = 1.23f;

/// The level of a clan with that many experience points. The walk is in double precision over the factor as a
/// single-precision number, as the game has always counted.
constexpr int levelOf(std::int64_t experiencePoints) {
    const std::int64_t total = experiencePoints + firstLevelPoints;
    if (total <= firstLevelPoints) return 1;
    const double factor = levelFactor;
    double boundary = firstLevelPoints;
    int level = 1;
    do {
        boundary *= factor;
        ++level;
    } while (boundary < static_cast<double>(total));
    return level;
}

/// 10 members up to level 9, ten more for each ten levels, at most 50.
constexpr int memberCapOf(int level) {
    constexpr int levelsPerStep = 10;
    constexpr int largestCap = 50;
    const int steps = level < 0 ? 0 : level / levelsPerStep;
    return steps >= largestCap / levelsPerStep ? largestCap : (steps + 1) * levelsPerStep;
}

/// Whether a member of that role, counted from the boss at 0, brings others into a clan by invitation only: the boss,
/// the under-boss and the inviter do, an ordinary member does not.
constexpr bool mayInvite(int role) {
    constexpr int inviter = 2;
    return role >= 0 && role <= inviter;
}

constexpr int rewardKinds = 8;
constexpr int highestRewardLevel = 20;

/// The clan coins that a level from 1 to 20 of a shop reward costs, by its kind from 0 to 7.
constexpr double rewardPrice(int kind, int level) {
    constexpr std::array<double, highestRewardLevel> costPerLevel{
        50'000,    100'000,   150'000,   200'000,   250'000,   300'000,   500'000,   750'000,   1'000'000, 1'500'000,
        2'000'000, 2'500'000, 3'000'000, 3'500'000, 4'000'000, 4'500'000, 5'000'000, 5'500'000, 6'000'000, 6'500'000};
    const double base = costPerLevel.at(static_cast<std::size_t>(level - 1));
    // New York, Chicago, Hollywood, Las Vegas and Miami.
    constexpr std::array<double, 5> cityShares{0.1, 0.25, 1, 1.5, 2};
    constexpr int firstCityKind = 3;
    return kind < firstCityKind ? base : base * cityShares.at(static_cast<std::size_t>(kind - firstCityKind));
}

/// Rarities count from 1, Common, to 4, Legendary.
constexpr int rarities = 4;
constexpr int mostParticipants = 5;

/// Seconds a racketeering of that rarity lasts with nobody else taking part.
constexpr int baseDurationOf(int rarity) {
    constexpr std::array<int, rarities> durations{21'600, 43'200, 86'400, 172'800};
    return durations.at(static_cast<std::size_t>(rarity - 1));
}

/// Seconds that so many friends taking part take off; more than five count as five.
constexpr int timeReductionOf(int rarity, int friends) {
    constexpr std::array<std::array<int, mostParticipants>, rarities> reductions{{
        {3900, 6840, 8820, 10'800, 14'700},
        {7800, 13'740, 17'640, 21'540, 29'340},
        {15'660, 27'480, 35'340, 43'200, 58'860},
        {31'380, 54'960, 70'680, 86'400, 117'780},
    }};
    if (friends <= 0) return 0;
    const int counted = friends > mostParticipants ? mostParticipants : friends;
    return reductions.at(static_cast<std::size_t>(rarity - 1)).at(static_cast<std::size_t>(counted - 1));
}

} // namespace wire::clans
