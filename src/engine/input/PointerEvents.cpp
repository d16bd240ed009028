/*
 * Opens the events to scene files and makes sure that the object can be hit by the pointer.
 */
#include "engine/input/PointerEvents.h"

#include "engine/input/HitArea.h"
#include "engine/scenefile/Binding.h"

namespace engine {

ENGINE_COMPONENT(PointerEvents);

void PointerEvents::describe(Binding<PointerEvents>& bind) {
    ENGINE_BIND(onDown, onUp, onClick, onDragBegun, onDragged, onDragEnded, onDropped, onWheelTurned, onEnter, onExit);
}

void PointerEvents::onCreate() {
    HitArea::ensureOn(object());
}

// One listener to any stage of a drag claims it whole, whatever its direction.
bool PointerEvents::takesDrag(Vec2 /*direction*/) const {
    return !onDragBegun.isEmpty() || !onDragged.isEmpty() || !onDragEnded.isEmpty();
}

} // namespace engine
