#include "game/social/league/LeaguePrize.h"

namespace game {

namespace {

/// By place, then by league. A third place that wins none gets a rare safe.
constexpr std::array<std::array<int, 9>, League::rewardedPlaces> legendarySafes{{
    {2, 2, 3, 5, 10, 20, 25, 30, 50},
    {1, 1, 1, 2, 3, 5, 10, 20, 25},
    {0, 0, 0, 1, 1, 2, 3, 4, 5},
}};
constexpr std::array<int, League::rewardedPlaces> bossMoney{200, 100, 0};

} // namespace

std::vector<Goods> LeaguePrize::goods() const {
    const auto row = static_cast<std::size_t>(place);
    const int safes = legendarySafes.at(row).at(static_cast<std::size_t>(league));
    std::vector<Goods> won{safes > 0 ? Goods{Goods::Kind::LegendarySafe, safes} : Goods{Goods::Kind::RareSafe}};
    if (bossMoney.at(row) > 0) won.push_back({Goods::Kind::BossMoney, bossMoney.at(row)});
    return won;
}

} // namespace game
