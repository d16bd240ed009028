#pragma once

#include "engine/core/Component.h"

namespace game {

/// The notification switch of the settings: two faces, of which the one that shows the present state is visible.
class PushNotificationController : public engine::Component {
public:
    static void describe(engine::Binding<PushNotificationController>& bind);

    /// A tap on the "on" face, which switches off.
    void NotificationsButtonClickedON() { switchTo(false); }
    void NotificationsButtonClickedOff() { switchTo(true); }
    void SetButtonsToCurrentStatus(bool on);

private:
    void start() override;
    void switchTo(bool on);

    engine::Ref<engine::Object> OnButton;
    engine::Ref<engine::Object> OffButton;
};

} // namespace game
