#pragma once

namespace game {
class FloorIdle;
}

/// What hangs on the unlocking of a floor: reports, tutorial steps, offers and the request for a rating.
namespace game::floorMilestones {

/// All of it, for a floor that is unlocked before the player's eyes.
void celebrate(const FloorIdle& floor);
/// Only the attribution event.
void attribute(const FloorIdle& floor);

} // namespace game::floorMilestones
