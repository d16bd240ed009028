#pragma once

#include "engine/core/Component.h"

#include <optional>

namespace game {

class DefaultPanel;

/// Anything that the back key can close. It uses none of the engine's hooks, so a derived class overrides them freely.
class PanelControllerAndroidBackButtonHandler : public engine::Component {
public:
    static void describe(engine::Binding<PanelControllerAndroidBackButtonHandler>& bind);

    PanelControllerAndroidBackButtonHandler();

    /// The back key, and the exit button where there is one.
    virtual void OnExitButtonClicked() = 0;
    /// Leaves the back stack and plays the closing animation, whatever `OnExitButtonClicked` does.
    void closePanel();
    bool isClosing() const;
    /// The nearest one on or above this object, else the first one below it.
    engine::Ref<DefaultPanel> defaultPanel() const;

    /// Makes this the top panel.
    void addPanelControllerNameAndScene();
    void RemovePanelFromBackStack();

private:
    friend class BackStack;

    virtual void onFirstShown() {}

    /// Real time before which it does not enter the back stack by itself.
    double returnTime = 0;
    bool wasShown = false;
    /// What `defaultPanel` found, and how its tree stood then.
    mutable engine::Ref<DefaultPanel> foundPanel;
    mutable std::optional<std::uint64_t> panelFoundFor;
};

} // namespace game
