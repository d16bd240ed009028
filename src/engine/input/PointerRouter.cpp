/*
 * Turns one press into handler calls, finding each receiver by walking up from the object under
 * the pointer. `press` settles who may get the up and the click, `move` keeps hover and drag
 * going, and `release` offers a drop or a click and finishes through `cancel`, which closes
 * whatever is still open. The shared `event` lasts for the whole press, and each receiver gets a
 * copy with its own world position.
 */
#include "engine/input/PointerRouter.h"

#include "engine/core/Faults.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Stage.h"

namespace engine {
namespace {

// Collected before any handler runs, so one that adds a component to its object doesn't disturb
// the loop over them.
template <class Handler>
std::vector<Ref<Component>> liveHandlersOn(const Object& object) {
    std::vector<Ref<Component>> handlers;
    for (const auto& component : object.components()) {
        if (component->isLive() && dynamic_cast<Handler*>(component.get())) handlers.emplace_back(component.get());
    }
    return handlers;
}

/// The first object from `start` upwards that has a handler which `takes` the event.
template <class Handler, class... Args>
Ref<Object> nearest(Ref<Object> start, bool (Handler::*takes)(Args...) const, Args... args) {
    for (Ref<Object> object = start; object; object = object->parent()) {
        for (const Ref<Component>& component : liveHandlersOn<Handler>(*object)) {
            if (std::invoke(takes, *component.template as<Handler>(), args...)) return object;
        }
    }
    return nullptr;
}

template <class Handler>
void send(Ref<Object> target, void (Handler::*call)(const PointerEvent&), PointerEvent event) {
    if (!target) return;

    event.worldPosition = fromScreen(*target, event.position);
    for (const Ref<Component>& component : liveHandlersOn<Handler>(*target)) {
        guarded(*component, [&] { std::invoke(call, *component.template as<Handler>(), event); });
    }
}

} // namespace

Vec2 PointerEvent::positionIn(const Object& object) const {
    return object.fromWorld(fromScreen(object, position));
}

Ref<Object> PointerRouter::objectAt(Vec2 point, const Object* ignored) {
    const Ref<Graphic> graphic = stage().pick(point, ignored);
    return graphic ? &graphic->object() : nullptr;
}

Ref<Object> PointerRouter::tapTargetAt(Vec2 point) {
    const Ref<Object> top = objectAt(point);
    const Ref<Object> clicked = nearest(top, &ClickHandler::takesClick);
    const Ref<Object> held = nearest(top, &PressHandler::takesPress);
    // Both lie on the way from `top` to the root, so one is within the other, and the deeper one
    // wins.
    if (clicked && held) return held->isWithin(*clicked) ? held : clicked;
    if (clicked) return clicked;
    return held ? held : top;
}

void PointerRouter::turnWheel(Vec2 at, float notches) {
    PointerEvent turn;
    turn.position = at;
    turn.wheel = notches;
    turn.under = objectAt(at);
    send(nearest(turn.under, &WheelHandler::takesWheel), &WheelHandler::onWheel, turn);
}

void PointerRouter::press(Vec2 at) {
    hit = objectAt(at);
    event = {};
    event.position = at;
    event.pressPosition = at;
    event.under = hit;
    hasDragged = false;
    pressed = nearest(hit, &PressHandler::takesPress);
    clickCandidate = nearest(hit, &ClickHandler::takesClick);

    hover(hit);
    send(pressed, &PressHandler::onPointerDown, event);
}

void PointerRouter::move(Vec2 to) {
    event.delta = to - std::exchange(event.position, to);
    event.under = objectAt(to);
    hover(event.under);
    if (!hasDragged) tryToBeginDrag();
    send(event.dragged, &DragHandler::onDrag, event);
}

void PointerRouter::tryToBeginDrag() {
    const Vec2 way = event.position - event.pressPosition;
    // Measured from the press, not from the last move: (12, 16) is 20 long and enough, (12, 15) is
    // not.
    if (glm::length(way) < dragThreshold) return;

    event.dragged = nearest(hit, &DragHandler::takesDrag, way);
    // A refused drag leaves `hasDragged` and the click alone, so the next move asks again, perhaps
    // in another direction.
    if (!event.dragged) return;

    hasDragged = true;
    clickCandidate = nullptr;
    // If the pressed object is itself dragged, its press goes on and the up comes with the
    // release.
    if (pressed != event.dragged) endPress();
    send(event.dragged, &DragHandler::onBeginDrag, event);
}

void PointerRouter::release() {
    // First, so that a sunken button has its full size again for the test below.
    endPress();

    // The dragged object is left out, as it could otherwise hide the one it is dropped on.
    event.under = objectAt(event.position, event.dragged.get());
    if (event.dragged) {
        send(nearest(event.under, &DropHandler::takesDrop), &DropHandler::onDrop, event);
    } else if (nearest(event.under, &ClickHandler::takesClick) == clickCandidate) {
        send(clickCandidate, &ClickHandler::onPointerClick, event);
    }
    cancel();
}

void PointerRouter::cancel() {
    endPress();
    endDrag();
    hover(nullptr);
}

void PointerRouter::hover(Ref<Object> inside) {
    const Ref<Object> entered = nearest(inside, &HoverHandler::takesHover);
    // Compared by handler, not by object hit, so crossing between children that share a parent's
    // hover handler sends nothing.
    if (entered == hovered) return;

    send(std::exchange(hovered, entered), &HoverHandler::onPointerExit, event);
    send(entered, &HoverHandler::onPointerEnter, event);
}

void PointerRouter::endPress() {
    // Emptied as it is sent, so repeated calls within one press give the handler a single up.
    send(std::exchange(pressed, nullptr), &PressHandler::onPointerUp, event);
}

void PointerRouter::endDrag() {
    // Cleared only afterwards, so `isDragging` still holds while `onEndDrag` runs.
    send(event.dragged, &DragHandler::onEndDrag, event);
    event.dragged = nullptr;
}

} // namespace engine
