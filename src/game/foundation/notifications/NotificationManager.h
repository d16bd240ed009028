#pragma once

#include "engine/core/Component.h"

namespace game {

/// The reminders that call the player back. The component on "Scripts" clears away those that have been delivered.
class NotificationManager : public engine::Component {
public:
    /// The player's switch. Turning it off leaves what is scheduled already.
    static bool areEnabled();
    static void setEnabled(bool enabled);

    /// Moves the two return reminders forward; called when the player leaves.
    static void handleNotifications();

    static void sendBarrierNotificationAndroid(float barrierTime);
    static void sendBoostNotificationAndroid(float remainingBoostTime);
    static void sendOneDayNotificationAndroid();
    static void sendComeBackNotificationAndroid();
    static void sendTestNotificationAndroid();

private:
    void start() override;
};

} // namespace game
