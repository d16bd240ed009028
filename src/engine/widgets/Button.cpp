/*
 * Binds `onClick` for scene files and answers a tap with the sound, then the listeners.
 */
#include "engine/widgets/Button.h"

#include "engine/scenefile/Binding.h"

namespace engine {

ENGINE_COMPONENT(Button);

void Button::describe(Binding<Button>& bind) {
    bind.inherit<Control>();
    ENGINE_BIND(onClick);
}

void Button::onTapped(const PointerEvent&) {
    playSound();
    onClick();
}

} // namespace engine
