#pragma once

#include <string>

namespace game {

class Battle;

/// What analytics hears of a fight.
namespace FightReports {

void trackFightStart(const Battle& battle);
/// Weak devices send nothing.
void trackFightResults(const Battle& battle, const std::string& fightId, bool won);

} // namespace FightReports

} // namespace game
