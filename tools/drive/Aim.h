#pragma once

#include "drive/Sight.h"

#include <span>

namespace drive {

/// Where on the screen a finger fires a shot that strikes one of `targets`: the first of them that a shot can reach
/// somewhere. A shot strikes the collider on top at the point, and a target is struck through its own collider or,
/// for a part without one such as a sign over a figure, through that of the nearest object that holds it. The finger
/// must land on ground that takes presses, not on a button. The point lies in the middle of what can be struck, so
/// that a figure still on the move a frame later is struck all the same. None if no target can be struck.
std::optional<engine::Vec2> strikePoint(std::span<const Seen> targets);

} // namespace drive
