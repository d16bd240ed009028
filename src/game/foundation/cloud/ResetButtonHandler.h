#pragma once

#include "engine/core/Component.h"

namespace game {

/// On the settings' reset button: a tap shows `confirmPanel`, whose yes calls `DeleteAccount`.
class ResetButtonHandler : public engine::Component {
public:
    static void describe(engine::Binding<ResetButtonHandler>& bind);

    /// Deletes every save and every preference but the language, and starts the game anew.
    static void Reset();
    static void DeleteAccount() { Reset(); }

private:
    void onCreate() override;

    engine::Ref<engine::Object> confirmPanel;
};

} // namespace game
