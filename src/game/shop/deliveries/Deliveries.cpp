#include "game/shop/deliveries/Deliveries.h"

#include "engine/base/DateTime.h"

namespace game {

using engine::DateTime;

int Delivery::daysDue() const {
    return (DateTime::utcNow().date() - DateTime(lastDate).date()).days();
}

int Delivery::daysLeft() const {
    return (DateTime(endDate).date() - DateTime::utcNow().date()).days();
}

bool Delivery::hasEnded() const {
    return endDate < DateTime::now().ticks();
}

bool Delivery::settle() {
    const std::int64_t now = DateTime::utcNow().ticks();
    if (daysDue() >= 1) lastDate = now;
    return now >= endDate;
}

} // namespace game
