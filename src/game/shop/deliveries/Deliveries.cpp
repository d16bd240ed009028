/*
 * Counts a delivery's days by calendar date and not by hours passed.
 */
#include "game/shop/deliveries/Deliveries.h"

#include "engine/base/DateTime.h"
#include "game/foundation/time/GameClock.h"

namespace game {

using engine::DateTime;

// A pay-out at 23:00 UTC makes the next one due at 00:00, an hour later.
int Delivery::daysDue() const {
    return (GameClock::utcNow().date() - DateTime(lastDate).date()).days();
}

int Delivery::daysLeft() const {
    return (DateTime(endDate).date() - GameClock::utcNow().date()).days();
}

bool Delivery::hasEnded() const {
    return endDate < GameClock::localNow().ticks();
}

bool Delivery::settle() {
    const std::int64_t now = GameClock::utcNow().ticks();
    if (daysDue() >= 1) lastDate = now;
    return now >= endDate;
}

} // namespace game
