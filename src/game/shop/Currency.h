#pragma once

#include "game/progression/skills/SkilltreeInfo.h"

#include <string>

namespace game {

/// What the game's prices are paid in. Cash is always the active business's city's; skill points are each lane's own.
enum class Currency {
    BossMoney,
    Cash,
    Bullets,
    HeistPoints,
    SkillRed,
    SkillBlue,
    SkillOrange,
    SkillPurple,
    SkillTurquoise,
};

/// Whether the player holds enough of it to pay that amount now. Every price button of the game asks this.
bool canPay(Currency currency, double amount);
/// The icon that stands beside a price in it.
std::string iconOf(Currency currency);
/// A price as its button shows it: boss money and skill points whole, as their counters show them, the rest in the
/// game's short form.
std::string priceText(Currency currency, double amount);
/// The skill points of a lane of the skill tree.
Currency skillPointsOf(SkilltreeInfo::SkillColors lane);

} // namespace game
