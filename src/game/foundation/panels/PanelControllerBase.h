#pragma once

#include "game/foundation/panels/PanelControllerAndroidBackButtonHandler.h"

namespace engine {
class Button;
}

namespace game {

/// A panel that its exit button and the back key close. One with no behaviour of its own can use this class as it is.
class PanelControllerBase : public PanelControllerAndroidBackButtonHandler {
public:
    static void describe(engine::Binding<PanelControllerBase>& bind);

    /// Override it to add work, and call this or `closePanel`. It is not called again while the panel closes.
    void OnExitButtonClicked() override { closePanel(); }
    /// The field `exitButton`, else the first button named "ExitButton" below. It may be empty.
    virtual engine::Ref<engine::Button> getExitButton();
    /// At once, with no animation.
    void unloadScene();

private:
    void onFirstShown() final;

    engine::Ref<engine::Button> exitButton;
};

} // namespace game
