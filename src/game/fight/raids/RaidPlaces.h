#pragma once

#include "engine/core/Object.h"
#include "game/idle/state/IdleType.h"

namespace game {

class FloorAttack_FX;

/// Where raids and boosts show in the open business. `floorIndex` counts from 0, and matters only for a floor.
namespace RaidPlaces {

FloorAttack_FX& spawnRaid(IdleType part, int floorIndex);
/// Gives the part its glow, or ends the glow that it has.
void toggleBoost(IdleType part, int floorIndex);

} // namespace RaidPlaces

} // namespace game
