#pragma once

#include "game/foundation/util/IdleNumber.h"
#include "game/idle/boosts/BoostInfo.h"

namespace game {

/// The save of one production scene. The units' and managers' records belong to the scene's `ProductionHub`, which
/// converts them with `engine::toJson` and `engine::fromJson`.
struct SaveData {
    engine::Json savedBaseIdleProps;
    BoostInfo savedBoostInfo = BoostInfo::videoBoost();
    double savedCalculatedOfflineEarnings = 0;
    /// UTC, at the write.
    std::int64_t savedDateTimeTicks = 0;
    std::int64_t savedStartTimeTicksOfFastForwardBoost = 0;
    engine::Json savedElevatorIdleProps;
    IdleNumber savedFloorIdleBuyPrice;
    engine::Json savedFloorIdleManagerList;
    /// The floors, from the top.
    engine::Json savedHellIdles;
    IdleNumber savedTransferStationMoney;
    std::string savedVersion = "1.0";
    /// The absence that `savedCalculatedOfflineEarnings` were reckoned for, in ticks; absent from older saves.
    std::int64_t savedOfflineTimeTicks = 0;

    SAVED_FIELDS(savedBaseIdleProps, savedBoostInfo, savedCalculatedOfflineEarnings, savedDateTimeTicks,
                 savedStartTimeTicksOfFastForwardBoost, savedElevatorIdleProps, savedFloorIdleBuyPrice,
                 savedFloorIdleManagerList, savedHellIdles, savedTransferStationMoney, savedVersion,
                 later(savedOfflineTimeTicks))
};

} // namespace game
