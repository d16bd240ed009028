#pragma once

#include "engine/base/Json.h"

namespace drive {

/// The answer to the command `state`: the story's place, the open tasks and the player's purse, read and never set.
engine::Json describeGame();

} // namespace drive
