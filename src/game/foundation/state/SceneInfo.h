#pragma once

#include "game/foundation/util/IdleNumber.h"
#include "game/idle/boosts/BoostInfo.h"

#include <deque>

namespace game {

/// What the rest of the game knows of a business while its scene is closed.
struct SceneInfo {
    std::string SceneId;
    /// Cash a second.
    IdleNumber IdleCash;
    int PrestigeCounter = 0;
    int NumUnlockedFloors = 0;
    BoostInfo X2Boost;
    std::int64_t BlockadeStartTimeTicks = 0;
    std::int64_t BlockadeVideoTimeTicks = 0;
    std::int64_t BlockadeVideoWaitTimeTicks = 0;
    int BlockadeVideosWatched = 0;
    int BlockadeThisIdle = 0;
    int BlockadeStage = 0;
    int BlockadeNumber = 0;
    SAVED_FIELDS(SceneId, IdleCash, PrestigeCounter, NumUnlockedFloors, X2Boost, BlockadeStartTimeTicks,
                 BlockadeVideoTimeTicks, BlockadeVideoWaitTimeTicks, BlockadeVideosWatched, BlockadeThisIdle,
                 BlockadeStage, BlockadeNumber)
};

/// In order of opening. Adding a record leaves the others where they are.
using SceneInfos = std::deque<SceneInfo>;

} // namespace game
