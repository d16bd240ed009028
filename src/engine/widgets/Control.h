#pragma once

#include "engine/core/Event.h"
#include "engine/input/Pointer.h"

namespace engine {

/// What all widgets that the player operates have in common. A control takes taps on its whole rectangle, with or
/// without a picture, and swallows them while it is locked.
class Control : public Component, public PressHandler, public ClickHandler {
public:
    static void describe(Binding<Control>& bind);

    bool isInteractable() const { return interactable; }
    /// A locked control looks grey, children included.
    void setInteractable(bool allowed);
    /// Grey although it still works, as a button whose price is too high.
    void setGreyed(bool grey);
    bool looksGrey() const { return greyed || (!interactable && greyWhenLocked); }
    bool isPressed() const { return pressed; }

    /// The game's one way to make a control heard. It receives the control's `sound`, which is "click" unless a
    /// scene file says otherwise. With `knows`, a scene file that names a sound that it does not know is in error.
    static void setSoundPlayer(std::function<void(std::string_view sound)> player,
                               std::function<bool(std::string_view sound)> knows = {});
    /// Empty for none.
    void setSound(std::string name);

protected:
    explicit Control(bool sinks) : sinks(sinks) {}

    /// Interactable, and in no locked group.
    bool answers() const;
    void playSound() const;

    void onCreate() override;
    void onDisable() override;
    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;

private:
    /// Only while it answers.
    virtual void onTapped(const PointerEvent&) {}

    void onPointerClick(const PointerEvent& event) override;
    void setPressed(bool down);
    void showGrey();

    std::string sound = "click";
    bool interactable = true;
    bool greyWhenLocked = true;
    bool greyed = false;
    bool shownGrey = false;
    bool sinks;
    bool pressed = false;
};

} // namespace engine
