/*
 * Turns the virtual handler calls of the pointer interfaces into events that others can listen to.
 * The router first asks a `takes...` method, whose answer depends on whether the matching event
 * has listeners at that moment, and then calls the `on...` method, which fires the event with the
 * same data. Listeners can thus come and go at run time, and the component claims or lets through
 * each kind of input accordingly.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/input/Pointer.h"

namespace engine {

/// Offers its object's pointer events to scene files and to components elsewhere. A kind of event that nobody
/// listens to passes on up the tree.
class PointerEvents : public Component,
                      public PressHandler,
                      public ClickHandler,
                      public DragHandler,
                      public DropHandler,
                      public WheelHandler,
                      public HoverHandler {
public:
    static void describe(Binding<PointerEvents>& bind);

    Event<PointerEvent> onDown;
    Event<PointerEvent> onUp;
    Event<PointerEvent> onClick;
    Event<PointerEvent> onDragBegun;
    Event<PointerEvent> onDragged;
    Event<PointerEvent> onDragEnded;
    Event<PointerEvent> onDropped;
    Event<PointerEvent> onWheelTurned;
    Event<PointerEvent> onEnter;
    Event<PointerEvent> onExit;

private:
    void onCreate() override;

    // Either listener claims the press: with one on `onUp` alone, parents get neither the down nor
    // the up.
    bool takesPress() const override { return !onDown.isEmpty() || !onUp.isEmpty(); }
    bool takesClick() const override { return !onClick.isEmpty(); }
    bool takesDrag(Vec2 direction) const override;
    bool takesDrop() const override { return !onDropped.isEmpty(); }
    bool takesWheel() const override { return !onWheelTurned.isEmpty(); }
    // Asked again on each move of a held pointer, so a listener added during a press can still get
    // an enter.
    bool takesHover() const override { return !onEnter.isEmpty() || !onExit.isEmpty(); }

    void onPointerDown(const PointerEvent& event) override { onDown(event); }
    void onPointerUp(const PointerEvent& event) override { onUp(event); }
    void onPointerClick(const PointerEvent& event) override { onClick(event); }
    void onBeginDrag(const PointerEvent& event) override { onDragBegun(event); }
    void onDrag(const PointerEvent& event) override { onDragged(event); }
    void onEndDrag(const PointerEvent& event) override { onDragEnded(event); }
    void onDrop(const PointerEvent& event) override { onDropped(event); }
    void onWheel(const PointerEvent& event) override { onWheelTurned(event); }
    void onPointerEnter(const PointerEvent& event) override { onEnter(event); }
    void onPointerExit(const PointerEvent& event) override { onExit(event); }
};

} // namespace engine
