#pragma once

#include "game/foundation/state/Location.h"

namespace game {

/// The skill tree's two ways to pay. Each takes the price and answers true, or tells the player how much is missing.
namespace SkillPayments {

bool payCash(double price, Location city);
bool payBossMoney(double price);
/// The tree and the money are in two files, which must not fall out of step: they reach the disk in one step.
void save();

} // namespace SkillPayments

} // namespace game
