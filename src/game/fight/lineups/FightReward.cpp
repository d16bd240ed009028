#include "game/fight/lineups/FightReward.h"

#include <array>

namespace game {

engine::Sprite FightReward::sprite() const {
    static constexpr std::array pictures{
        "icons/cash",        "items/bullets2",    "items/safeSteel",    "items/safeViolet",     "items/safeBrass",
        "icons/heistPoints", "icons/eventPoints", "icons/seasonPoints", "items/voucherBullets",
    };
    return pictures.at(static_cast<std::size_t>(fightRewards));
}

} // namespace game
