#pragma once

#include "engine/widgets/Control.h"

namespace engine {

class Toggle;

/// Of the toggles below this object only one is on at a time.
class ToggleGroup : public Component {
public:
    static void describe(Binding<ToggleGroup>& bind);

    std::vector<Ref<Toggle>> toggles() const;
    Ref<Toggle> selected() const;
    /// Whether a tap may switch the last one off.
    bool allowsNone() const { return allowNone; }

private:
    bool allowNone = false;
};

/// A switch or a tab: each tap turns it on or off.
class Toggle : public Control {
public:
    static void describe(Binding<Toggle>& bind);
    Toggle() : Control(true) {}

    bool isOn() const { return on; }
    void setOn(bool value);
    void setOnSilently(bool value);
    Ref<ToggleGroup> group() const;

    Event<bool> onValueChanged;

private:
    void onCreate() override;
    void onTapped(const PointerEvent& event) override;
    void show();

    Ref<Object> onFace;
    Ref<Object> offFace;
    bool on = false;
};

} // namespace engine
