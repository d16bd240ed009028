/*
 * Queues what the host reports and plays it back in order at the start of a frame, updating the
 * answers that game code polls and passing pointer input on to the router. An entry that would
 * blur with one already handled in this frame stays at the front and holds back all behind it.
 * Text and edit keys go to the focused handler.
 */
#include "engine/input/Input.h"

#include "engine/core/Faults.h"
#include "engine/input/PointerRouter.h"

namespace engine {
namespace {

template <class Action>
void tellKeyboardHandler(Ref<Component> holder, Action action) {
    if (const auto handler = holder.as<KeyboardHandler>()) guarded(*holder, [&] { action(*handler); });
}

} // namespace

Input& input() {
    return service<Input>();
}

Input::Input() : router(std::make_unique<PointerRouter>()) {}

Input::~Input() = default;

bool Input::isDragging() const {
    return router->isDragging();
}

Ref<Object> Input::objectUnderPointer() const {
    return PointerRouter::objectAt(position);
}

Ref<Object> Input::tapTargetAt(Vec2 point) const {
    return PointerRouter::tapTargetAt(point);
}

// The new focus is stored before the former handler hears of its loss, so `focus()` is already
// right inside `onFocusLost`. Setting the same handler again tells nobody.
void Input::setFocus(Ref<Component> handler) {
    if (handler == focused) return;
    tellKeyboardHandler(std::exchange(focused, handler), [](KeyboardHandler& former) { former.onFocusLost(); });
}

void Input::queuePointerDown(Vec2 at) {
    queue.push_back({.kind = Kind::Down, .position = at});
}

void Input::queuePointerMove(Vec2 to) {
    // A mouse reports far more often than frames are drawn, and each move costs a pick.
    if (!queue.empty() && queue.back().kind == Kind::Move) queue.pop_back();
    queue.push_back({.kind = Kind::Move, .position = to});
}

void Input::queuePointerUp(Vec2 at) {
    queue.push_back({.kind = Kind::Up, .position = at});
}

void Input::queuePointerCancel() {
    queue.push_back({.kind = Kind::Cancel});
}

void Input::queueWheel(Vec2 at, float notches) {
    queue.push_back({.kind = Kind::Wheel, .position = at, .notches = notches});
}

void Input::queueText(std::string utf8) {
    queue.push_back({.kind = Kind::Text, .text = std::move(utf8)});
}

void Input::queueKey(EditKey key) {
    queue.push_back({.kind = Kind::Key, .key = key});
}

void Input::queueBack() {
    queue.push_back({.kind = Kind::Back});
}

void Input::beginFrame() {
    thisFrame = {};
    while (!queue.empty() && !mustWait(queue.front())) {
        const Queued next = std::move(queue.front());
        queue.erase(queue.begin());
        dispatch(next);
    }
}

// A quick double tap, queued as Down, Up, Down, takes three frames: the Up waits for the frame
// after the press, and the second Down for the frame after the release.
bool Input::mustWait(const Queued& next) const {
    switch (next.kind) {
    case Kind::Down: return thisFrame.pressed || thisFrame.released;
    // Code that only asks whether the pointer is held must see even the shortest tap.
    case Kind::Up: return thisFrame.pressed;
    // Each back press gets its own frame, so one that closes the keyboard can't hide the next from
    // `wasBackPressed`.
    case Kind::Back: return thisFrame.back || thisFrame.backTaken;
    case Kind::Text: return thisFrame.space && next.text == " ";
    default: return false;
    }
}

void Input::dispatch(const Queued& next) {
    switch (next.kind) {
    case Kind::Down: press(next.position); break;
    case Kind::Move: move(next.position); break;
    case Kind::Up:
        // Brings the router to the point of release first, since its `release` takes no position.
        move(next.position);
        release(false);
        break;
    case Kind::Cancel: release(true); break;
    case Kind::Wheel:
        move(next.position);
        thisFrame.wheel += next.notches;
        PointerRouter::turnWheel(next.position, next.notches);
        break;
    case Kind::Text:
        if (!focused && next.text == " ") thisFrame.space = true;
        tellKeyboardHandler(focused, [&next](KeyboardHandler& handler) { handler.onTextTyped(next.text); });
        break;
    case Kind::Key:
        tellKeyboardHandler(focused, [&next](KeyboardHandler& handler) { handler.onEditKey(next.key); });
        break;
    case Kind::Back: goBack(); break;
    }
}

void Input::press(Vec2 at) {
    // A press that is still held ends here as cancelled, so the router never follows two at once.
    release(true);
    position = at;
    held = true;
    thisFrame.pressed = true;
    // Runs before the router hands out the press, so a handler that takes the focus in
    // `onPointerDown` keeps it.
    if (focused && tapTargetAt(at).get() != &focused->object()) setFocus(nullptr);
    router->press(at);
}

void Input::move(Vec2 to) {
    const Vec2 from = std::exchange(position, to);
    if (!held || from == to) return;

    thisFrame.delta += to - from;
    router->move(to);
}

void Input::release(bool cancelled) {
    if (!std::exchange(held, false)) return;

    thisFrame.released = true;
    cancelled ? router->cancel() : router->release();
}

void Input::goBack() {
    // Decided before the focus is cleared below, which would make a press spent on the keyboard
    // look unclaimed.
    thisFrame.backTaken = focused || !takeBackKey.isEmpty();
    thisFrame.back = !thisFrame.backTaken;
    // As on a phone, the first press only puts the keyboard away.
    focused ? setFocus(nullptr) : takeBackKey();
}

} // namespace engine
