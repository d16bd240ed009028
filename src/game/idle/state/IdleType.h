#pragma once

namespace game {

/// The three stages that money passes in a business. Saved by number.
enum class IdleType { Floor = 1, Elevator, Base };

/// The values of a production unit.
enum class IdleTypeIds {
    /// Seconds for a worker's way; for the lift, floors a second.
    MOVE_TIME = 1,
    /// Cash a second while a floor worker works.
    EARN_TIME,
    CAPACITY,
    LOAD_SPEED,
    AMOUNT_MONEY_MOVERS,
    /// The price of the step from a level to the next.
    LEVEL_UP_COST,
    UNLOCK_CASH,
    UNLOCK_SUPER_CASH,
};

} // namespace game
