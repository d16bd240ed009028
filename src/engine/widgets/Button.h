#pragma once

#include "engine/widgets/Control.h"

namespace engine {

/// Sinks while it is pressed and calls its listeners when it is tapped.
class Button : public Control {
public:
    static void describe(Binding<Button>& bind);
    Button() : Control(true) {}

    Event<> onClick;

private:
    void onTapped(const PointerEvent& event) override;
};

} // namespace engine
