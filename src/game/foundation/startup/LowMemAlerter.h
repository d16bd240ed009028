#pragma once

#include "engine/core/Component.h"

namespace game {

/// Warns the player, and tells the server, the first time that the machine runs short of memory.
class LowMemAlerter : public engine::Component {
public:
    static void describe(engine::Binding<LowMemAlerter>& bind);

    /// Made on first use, on an object that is kept across scenes.
    static LowMemAlerter& GetInstance();
    void OnLowMemContinueButtonClicked() { alert->setActive(false); }

private:
    void start() override;
    void onLowMemory();

    engine::Ref<engine::Object> alert;
    bool alerted = false;
};

} // namespace game
