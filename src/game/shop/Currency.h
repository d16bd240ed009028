#pragma once

#include "game/foundation/state/Location.h"
#include "game/progression/skills/SkilltreeInfo.h"

#include <string>

namespace game {

/// What the game's prices are paid in. `Cash` is the active business's city's, and each city's cash is also named by
/// itself; skill points are each lane's own; clan coins are the family's, and none without one.
enum class Currency {
    BossMoney,
    Cash,
    CashNewYork,
    CashChicago,
    CashHollywood,
    CashLasVegas,
    CashMiami,
    CashEvent,
    Bullets,
    HeistPoints,
    ClanCoins,
    Diamonds,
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
/// A price as its button shows it: boss money, diamonds and skill points whole below a million, as their counters show
/// them, the rest in the game's short form.
std::string priceText(Currency currency, double amount);
/// The cash of a city, or of the event's business.
Currency cashOf(Location city);
/// The skill points of a lane of the skill tree.
Currency skillPointsOf(SkilltreeInfo::SkillColors lane);

} // namespace game
