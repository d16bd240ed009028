/*
 * Loads a fixture scene and turns gestures into queued input followed by frames, so that widgets
 * react as they do in play. Paths are looked up below `top`, and events passed to note collect in
 * `heard` in the order they come.
 */
#pragma once

#include "engine/graphics/Canvas.h"
#include "engine/input/Input.h"
#include "support/WorldTest.h"

namespace engine {

/// A world with one of the fixture scenes, operated through the input service.
class WidgetScene : public support::WorldTest {
protected:
    explicit WidgetScene(std::string_view scene = "Widgets", std::string_view topPath = "Widgets/Page") {
        scenes().loadNow(scene);
        top = getObject(topPath);
        listener = createObject("Listener").add<Component>();
        // One round of frames lets the new scene start before a test touches it.
        frames();
    }

    Object& at(std::string_view path) const { return top->child(path); }
    Vec2 centerOf(std::string_view path) const { return screenRectOf(at(path)).center(); }

    void tap(Vec2 point) {
        input().queuePointerDown(point);
        input().queuePointerUp(point);
        frames(2);
    }
    void tap(std::string_view path) { tap(centerOf(path)); }

    /// Leaves the pointer held.
    void pull(Vec2 from, Vec2 way) {
        constexpr int moves = 10;
        input().queuePointerDown(from);
        for (int move = 1; move <= moves; ++move) {
            // Each point is reckoned from the start, so the tenth lands exactly on `from + way`; a
            // way of 250 advances 25 a step, with frames between steps.
            input().queuePointerMove(from + way * (static_cast<float>(move) / moves));
            frames();
        }
    }
    void letGo() {
        // Released where the pointer stands, so letting go adds no movement.
        input().queuePointerUp(input().pointerPosition());
        frames();
    }
    void drag(Vec2 from, Vec2 way) {
        pull(from, way);
        letGo();
    }

    /// Writes `word` into `heard` whenever the event comes.
    template <class... Args>
    void note(Event<Args...>& event, std::string word) {
        // The word is captured by copy, since the parameter is gone when the event comes.
        event.add(listener.get(), [this, word] { heard.push_back(word); });
    }

    using Words = std::vector<std::string>;

    Words heard;
    Ref<Component> listener;
    Ref<Object> top;
};

} // namespace engine
