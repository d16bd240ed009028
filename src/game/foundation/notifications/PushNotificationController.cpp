/*
 * Shows the stored notification switch as one of two buttons, and on a tap stores the new setting
 * through NotificationManager and swaps them.
 */
#include "game/foundation/notifications/PushNotificationController.h"

#include "engine/Engine.h"
#include "game/foundation/notifications/NotificationManager.h"

namespace game {

ENGINE_COMPONENT(PushNotificationController);

void PushNotificationController::describe(engine::Binding<PushNotificationController>& bind) {
    ENGINE_BIND(OnButton, OffButton, NotificationsButtonClickedON, NotificationsButtonClickedOff);
}

void PushNotificationController::SetButtonsToCurrentStatus(bool on) {
    OnButton->setActive(on);
    OffButton->setActive(!on);
}

void PushNotificationController::start() {
    SetButtonsToCurrentStatus(NotificationManager::areEnabled());
}

// Stores the setting before it changes the buttons, which take the same value and so need no
// second read.
void PushNotificationController::switchTo(bool on) {
    NotificationManager::setEnabled(on);
    SetButtonsToCurrentStatus(on);
}

} // namespace game
