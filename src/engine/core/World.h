#pragma once

#include "engine/core/HookList.h"
#include "engine/core/RunningRoutine.h"
#include "engine/core/Service.h"

#include <map>

namespace engine {

class Scenes;

/// The running game: its scenes, its services and the order of a frame. There is one at a time; the program or a
/// test makes it, and everyone else reaches it through `world()`.
class World {
public:
    static constexpr float physicsStepSeconds = 0.02f;

    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    /// Runs one frame: scene loads, first-frame hooks, input, physics steps, frame hooks, routines, animation, late
    /// hooks, destruction, layout.
    void step(double realSeconds);
    /// What a frame does last: every layout, and the first pose of every animation that has not yet taken one. A
    /// picture drawn before the first frame needs it too, or it shows the scene as its file lays it out.
    void layOut();

    void setPaused(bool paused);
    bool isPaused() const { return paused; }
    void setFocused(bool focused);
    /// Asks the program to close as if its window were closed.
    void requestQuit() { quitRequested = true; }
    bool isQuitRequested() const { return quitRequested; }
    /// Calls the quit hooks, once.
    void quit();

    /// Components of the `first` types get each hook before all others, in the order listed; `last` likewise after.
    void setHookOrder(const std::vector<std::string>& first, const std::vector<std::string>& last = {});

    /// Changes whenever an object or component comes, goes, moves in the tree or is switched on or off.
    std::uint64_t treeVersion() const { return treeChanges; }

private:
    friend class Component;
    friend class Object;
    friend class Scenes;
    friend Scenes& scenes();
    friend Service& detail::serviceInSlot(std::size_t, std::unique_ptr<Service> (*)());

    struct TimedDestruction {
        Ref<Object> object;
        double dueTime;
    };

    void noteTreeChange() { ++treeChanges; }
    /// A change on `where`, which its ancestors count as one within them.
    void noteTreeChange(Object& where);
    int hookOrderOf(const ComponentType* type) const;
    void enlist(Component& component);
    void startNewcomers();
    void runPhysicsSteps();
    void resumeRoutines(RunningRoutine::Moment moment);
    void destroyDoomed();
    void destroyNow(Object& object);
    void destroyNow(Component& component);
    void forEachService(const std::function<void(Service&)>& action);
    void forEachActiveComponent(const std::function<void(Component&)>& action);

    std::vector<std::unique_ptr<Service>> services;
    std::vector<Service*> servicesBySlot;
    std::unique_ptr<Scenes> loadedScenes;

    std::map<std::string, int, std::less<>> hookOrder;
    std::vector<Ref<Component>> unstarted;
    HookList updates{Component::UpdateHook, &Component::update};
    HookList lateUpdates{Component::LateUpdateHook, &Component::lateUpdate};
    HookList physicsSteps{Component::PhysicsHook, &Component::physicsStep};
    std::vector<std::shared_ptr<RunningRoutine>> routines;

    std::vector<Ref<Object>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    std::vector<TimedDestruction> timedDestructions;

    std::uint64_t treeChanges = 0;
    float physicsTimeOwed = 0;
    bool paused = false;
    bool quitRequested = false;
    bool hasQuit = false;
};

World& world();

} // namespace engine
