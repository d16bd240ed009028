#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class ComponentType;
template <class T>
class Binding;

/// One piece of an object's looks or behaviour. The engine calls the hooks that a component overrides; an exception
/// ends that one call and is reported as a fault.
///
/// To be named in scene files a component needs `ENGINE_COMPONENT` in its source file: see Binding.h.
class Component : public Mortal {
public:
    virtual ~Component();

    Object& object() const { return *holder; }
    const std::string& name() const { return holder->name(); }
    /// Null for a class that is not registered.
    const ComponentType* componentType() const { return registeredType; }

    bool isEnabled() const { return switchedOn; }
    /// A disabled component gets no frame hooks, but its routines go on.
    void setEnabled(bool enabled);
    /// Enabled, on an active object: between `onEnable` and `onDisable`.
    bool isLive() const { return engineState.live; }
    /// Takes this component off its object at the end of the frame.
    void destroyComponent();

    // Lookups from this component's object.

    Object& child(std::string_view path) const { return holder->child(path); }
    Ref<Object> find(std::string_view path) const { return holder->find(path); }
    template <class T>
    T& get(std::string_view path = {}) const {
        return holder->get<T>(path);
    }
    template <class T>
    Ref<T> find(std::string_view path = {}) const {
        return holder->find<T>(path);
    }

    // Routines. Each runs at once, up to its first wait.

    /// Ends when the object is deactivated, and does not begin on an inactive one.
    RoutineHandle run(Routine routine);
    /// Goes on while the object is inactive.
    RoutineHandle runUntilDestroyed(Routine routine);
    /// Calls `action` after that much game time, also on an inactive object.
    RoutineHandle after(double delay, std::function<void()> action);
    /// Likewise, again and again.
    RoutineHandle every(double period, std::function<void()> action, double firstDelay = 0);
    void stopAllRoutines();

private:
    friend class HookList;
    friend class Object;
    friend class SceneBuilder;
    friend class World;

    /// The object is active for the first time. Its whole scene or template exists and has its field values.
    virtual void onCreate() {}
    virtual void onEnable() {}
    /// Before the component's first frame.
    virtual void start() {}
    // A component that does not override one of these three is called once, and then struck off that list.
    virtual void update() { engineState.hooksWanted &= ~UpdateHook; }
    virtual void lateUpdate() { engineState.hooksWanted &= ~LateUpdateHook; }
    /// Fifty times a second of game time.
    virtual void physicsStep() { engineState.hooksWanted &= ~PhysicsHook; }
    virtual void onDisable() {}
    /// Only after `onCreate`.
    virtual void onDestroy() {}

    virtual void onPause(bool /*paused*/) {}
    virtual void onFocus(bool /*focused*/) {}
    virtual void onQuit() {}

    /// The object's rectangle has another size. Only while live, as are the next three.
    virtual void onSizeChanged() {}
    /// A child came, was doomed, went, changed its place in the order, or was switched on or off.
    virtual void onChildrenChanged() {}
    virtual void onChildResized() {}
    virtual void onParentChanged() {}

    enum FrameHook : unsigned { UpdateHook = 1, LateUpdateHook = 2, PhysicsHook = 4 };

    struct EngineState {
        std::vector<std::shared_ptr<RunningRoutine>> routines;
        int order = 0;
        unsigned hooksWanted = UpdateHook | LateUpdateHook | PhysicsHook;
        unsigned hooksListed = 0;
        bool created = false;
        bool live = false;
        bool started = false;
        bool retired = false;
    };

    /// Calls whichever hooks bring the component in line with its flags and its object's.
    void syncWithFlags();
    /// Calls the last hooks.
    void retire();
    RoutineHandle launch(std::shared_ptr<RunningRoutine> routine);
    static void sortByHookOrder(std::vector<Component*>& components);

    Object* holder = nullptr;
    const ComponentType* registeredType = nullptr;
    EngineState engineState;
    bool switchedOn = true;
};

} // namespace engine
