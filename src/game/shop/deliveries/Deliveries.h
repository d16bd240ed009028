#pragma once

#include "engine/base/Record.h"

#include <cstdint>

namespace game {

/// A subscription that pays once a calendar day until it ends, and makes up for the days that were missed.
struct Delivery {
    /// Ticks of the local clock; zero where there is no delivery.
    std::int64_t endDate = 0;
    /// Ticks of the last pay-out.
    std::int64_t lastDate = 0;

    /// Calendar days in UTC; negative for a pay-out that an older game noted on a clock that ran ahead.
    int daysDue() const;
    int daysLeft() const;
    bool hasEnded() const;
    bool isDeliveryAvailable() const { return daysDue() >= 1 && !hasEnded(); }
    /// Notes today's pay-out, if one was due, and tells whether it was the last.
    bool settle();
};

struct DailyDelivery : Delivery {
    SAVED_FIELDS(endDate, lastDate)
};

/// No longer on sale, but a restored save may bring one along.
struct BossMoneyDelivery : Delivery {
    int bmToAdd = 0;
    /// It also brings a revolver ticket a day.
    bool isPremiumDelivery = false;
    bool isFromSubscription = false;

    SAVED_FIELDS(endDate, lastDate, bmToAdd, isPremiumDelivery, isFromSubscription)
};

/// The preference that hands the number of days to pay to a delivery's panel.
constexpr std::string_view deliveryDaysKey = "DaysSinceLastDelivery";

} // namespace game
