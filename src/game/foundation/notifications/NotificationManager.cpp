/*
 * Schedules the local reminders, clears those already delivered, and reports both scheduling and
 * opening as analytics events. The Reminder constants hold what is fixed about each one, and the
 * public send methods add the delay and pass them to send. A reminder's id ties these steps
 * together, since scheduling, status and cancelling all go by it.
 */
#include "game/foundation/notifications/NotificationManager.h"

#include "engine/Engine.h"
#include "game/foundation/online/analytics/AttributionStart.h"
#include "game/foundation/text/ScriptTexts.h"
#include "game/foundation/time/GameClock.h"
#include "platform/desktop/Notifications.h"
#include "platform/files/Preferences.h"

namespace game {
namespace {

using platform::notifications;

struct Reminder {
    // Must differ between reminders: with a shared id, clearing one would cancel the other.
    int id;
    std::string_view channel;
    std::string_view titleKey;
    std::string_view textKey;
    std::string_view data = R"({"title": "Notification 1", "data": "200"})";
};

constexpr Reminder barrier{0, "barrier_channel", "VezazIsCalling", "BlockadeRemovedReminder", ""};
constexpr Reminder boost{1, "boost_channel", "VezazIsCalling", "BoostRunsOut"};
constexpr Reminder oneDay{2, "oneday_channel", "VezazIsCalling", "DailyReward"};
constexpr Reminder comeBack{3, "comeback_channel", "VezazIsCalling", "ComeBack"};
constexpr Reminder test{4, "test_channel", "TestReminderTitle", "TestReminderText"};

constexpr double secondsPerHour = 3600;
// Stored the other way round: 0 means on and 1 means off.
constexpr std::string_view switchKey = "Notifications";

// The delay counts from the game clock's UTC time, so 90 puts the reminder a minute and a half
// ahead. The "_sent" event goes out now, at scheduling, not when the reminder appears.
void send(const Reminder& reminder, double secondsFromNow) {
    const std::string channel(reminder.channel);
    notifications().schedule({reminder.id, channel, localize(reminder.titleKey), localize(reminder.textKey),
                              GameClock::utcNow().addSeconds(secondsFromNow), std::string(reminder.data)});
    AttributionStart::sendEvent(channel + "_sent", "NotificationSent", channel);
}

// True means that the reminder had been delivered and is now cancelled; one in any other status is
// left alone.
bool clearIfDelivered(const Reminder& reminder) {
    if (notifications().status(reminder.id) != platform::NotificationStatus::Delivered) return false;
    notifications().cancel(reminder.id);
    return true;
}

} // namespace

ENGINE_COMPONENT(NotificationManager);

bool NotificationManager::areEnabled() {
    return platform::preferences().getInt(switchKey) == 0;
}

void NotificationManager::setEnabled(bool enabled) {
    platform::preferences().setInt(switchKey, enabled ? 0 : 1);
}

void NotificationManager::handleNotifications() {
    if (!areEnabled()) return;
    // A reminder found delivered is only cleared in this call; otherwise it is scheduled.
    if (!clearIfDelivered(oneDay)) sendOneDayNotificationAndroid();
    if (!clearIfDelivered(comeBack)) sendComeBackNotificationAndroid();
}

void NotificationManager::sendBarrierNotificationAndroid(float barrierTime) {
    send(barrier, barrierTime);
}

void NotificationManager::sendBoostNotificationAndroid(float remainingBoostTime) {
    if (areEnabled() && !clearIfDelivered(boost)) send(boost, remainingBoostTime);
}

void NotificationManager::sendOneDayNotificationAndroid() {
    // 48 * 3600 gives 172800 seconds, two days.
    send(oneDay, 48 * secondsPerHour);
}

void NotificationManager::sendComeBackNotificationAndroid() {
    // 12 * 3600 gives 43200 seconds, half a day.
    send(comeBack, 12 * secondsPerHour);
}

void NotificationManager::sendTestNotificationAndroid() {
    send(test, 60);
}

void NotificationManager::start() {
    // Read before the clearing below, so that the opened reminder is reported first.
    if (const auto& opened = notifications().lastOpened())
        AttributionStart::sendEvent(opened->channel + "_opened", "NotificationOpened", opened->text);
    for (const Reminder& reminder : {boost, barrier, oneDay, comeBack})
        clearIfDelivered(reminder);
}

} // namespace game
