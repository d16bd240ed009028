#pragma once

#include "engine/core/Event.h"
#include "engine/core/Service.h"
#include "engine/input/Keyboard.h"

namespace engine {

class PointerRouter;

/// The player's pointer and keys. The host queues what happens; it is handed out at the start of the next frame,
/// after which game code can also ask for it. Positions are screen units, y up.
class Input : public Service {
public:
    Input();
    ~Input() override;

    // For game code. No frame holds two presses, so each is seen exactly once.

    bool isPointerHeld() const { return held; }
    bool wasPointerPressed() const { return thisFrame.pressed; }
    bool wasPointerReleased() const { return thisFrame.released; }
    Vec2 pointerPosition() const { return position; }
    /// How far the held pointer moved in this frame.
    Vec2 pointerDelta() const { return thisFrame.delta; }
    /// Notches in this frame; positive away from the player.
    float wheel() const { return thisFrame.wheel; }
    bool wasBackPressed() const { return thisFrame.back; }
    /// The space bar in this frame, while no `KeyboardHandler` has the keyboard to type it.
    bool wasSpacePressed() const { return thisFrame.space; }
    bool isDragging() const;
    Ref<Object> objectUnderPointer() const;

    /// Gives the keyboard to a `KeyboardHandler`, or to nobody. A press elsewhere or the back key takes it away.
    void setFocus(Ref<Component> handler);
    Ref<Component> focus() const { return focused; }

    /// While this has listeners, they get the back key and `wasBackPressed` stays false.
    Event<> takeBackKey;

    // For the host.

    void queuePointerDown(Vec2 at);
    void queuePointerMove(Vec2 to);
    void queuePointerUp(Vec2 at);
    /// Ends a press without a click or a drop, as when the window is minimised.
    void queuePointerCancel();
    void queueWheel(Vec2 at, float notches);
    void queueText(std::string utf8);
    void queueKey(EditKey key);
    void queueBack();
    bool hasQueuedInput() const { return !queue.empty(); }

    /// The object whose handler would take a tap there; with no handler, the object that would swallow it.
    Ref<Object> tapTargetAt(Vec2 point) const;

private:
    enum class Kind { Down, Move, Up, Cancel, Wheel, Text, Key, Back };

    struct Queued {
        Kind kind;
        Vec2 position{0};
        float notches = 0;
        std::string text{};
        EditKey key = EditKey::Enter;
    };

    struct FrameState {
        Vec2 delta{0};
        float wheel = 0;
        bool pressed = false;
        bool released = false;
        bool back = false;
        bool backTaken = false;
        bool space = false;
    };

    void beginFrame() override;
    bool mustWait(const Queued& next) const;
    void dispatch(const Queued& next);
    void press(Vec2 at);
    void move(Vec2 to);
    void release(bool cancelled);
    void goBack();

    std::vector<Queued> queue;
    std::unique_ptr<PointerRouter> router;
    Ref<Component> focused;
    FrameState thisFrame;
    Vec2 position{0};
    bool held = false;
};

Input& input();

} // namespace engine
