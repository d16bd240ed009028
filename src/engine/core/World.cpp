/*
 * Runs the frame of the one current world and owns what lives through it: scenes, services,
 * routines and the lists of things to start or destroy. Scene requests come first, then hooks and
 * services take turns. New components wait in a list that is emptied between these phases. Doomed
 * objects and components are collected during the frame and freed near its end, just before
 * layout.
 */
#include "engine/core/World.h"

#include "engine/base/Clock.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Faults.h"
#include "engine/core/Scenes.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

/// After a long stall, physics drops time rather than making the next frame longer still.
constexpr float mostPhysicsTimeOwed = 2;

World* currentWorld = nullptr;

} // namespace

World& world() {
    if (!currentWorld) throw std::logic_error("there is no world");
    return *currentWorld;
}

Scenes& scenes() {
    return *world().loadedScenes;
}

std::size_t detail::newServiceSlot() {
    static std::size_t slotsTaken = 0;
    return slotsTaken++;
}

// A slot number belongs to a service type for the whole run, but the table belongs to a world, so
// a new world makes its own services. Asking for slot 5 in a table of 2 grows it to 6, with nulls
// in between. The service is listed after its constructor returns, so those that it called for
// stand before it, which the world's destructor relies on.
Service& detail::serviceInSlot(std::size_t slot, std::unique_ptr<Service> (*create)()) {
    World& host = world();
    if (slot >= host.servicesBySlot.size()) host.servicesBySlot.resize(slot + 1);
    if (!host.servicesBySlot[slot]) {
        std::unique_ptr<Service> created = create();
        host.servicesBySlot[slot] = created.get();
        host.services.push_back(std::move(created));
    }
    return *host.servicesBySlot[slot];
}

World::World() {
    if (currentWorld) throw std::logic_error("there is a world already");
    // Set before the scenes are made, so that `world()` already works inside their constructor.
    currentWorld = this;
    loadedScenes = std::make_unique<Scenes>();
}

World::~World() {
    // Scenes go first, while the services and `world()` can still be reached from retiring
    // components.
    loadedScenes->retireAll();
    loadedScenes.reset();
    routines.clear();
    // Youngest first: a service may use those that it called for while it was made.
    while (!services.empty()) {
        const std::unique_ptr<Service> last = std::move(services.back());
        services.pop_back();
    }
    currentWorld = nullptr;
}

void World::step(double realSeconds) {
    clock().advance(realSeconds);
    loadedScenes->processRequests();
    startNewcomers();
    forEachService(&Service::beginFrame);
    startNewcomers();
    runPhysicsSteps();
    updates.callAll();
    resumeRoutines(RunningRoutine::Moment::AfterUpdate);
    // Components made by frame hooks or routines are started here, ahead of this frame's animation
    // and late hooks.
    startNewcomers();
    forEachService(&Service::animate);
    lateUpdates.callAll();
    resumeRoutines(RunningRoutine::Moment::EndOfFrame);
    startNewcomers();
    destroyDoomed();
    layOut();
}

void World::layOut() {
    forEachService(&Service::layOut);
}

void World::setPaused(bool nowPaused) {
    // The hooks run on a real change only, and the new state is already stored when they do.
    if (std::exchange(paused, nowPaused) == nowPaused) return;
    forEachActiveComponent([nowPaused](Component& component) { component.onPause(nowPaused); });
}

void World::setFocused(bool focused) {
    forEachActiveComponent([focused](Component& component) { component.onFocus(focused); });
}

void World::quit() {
    // The flag is set before the hooks run, so a hook that calls `quit` again returns at once.
    if (std::exchange(hasQuit, true)) return;
    forEachActiveComponent([](Component& component) { component.onQuit(); });
}

void World::setHookOrder(const std::vector<std::string>& first, const std::vector<std::string>& last) {
    hookOrder.clear();
    // With A, B first and C, D last, they get -2, -1, 1 and 2. Unlisted types count as 0 and so
    // fall between.
    int order = -static_cast<int>(first.size());
    for (const std::string& type : first)
        hookOrder[type] = order++;
    for (const std::string& type : last)
        hookOrder[type] = ++order;
}

int World::hookOrderOf(const ComponentType* type) const {
    const auto entry = type ? hookOrder.find(type->name()) : hookOrder.end();
    return entry == hookOrder.end() ? 0 : entry->second;
}

// Stamps the new version on `where` and on each object above it, but not on siblings or children.
void World::noteTreeChange(Object& where) {
    noteTreeChange();
    for (Object* within = &where; within; within = within->above)
        within->changedAt = treeChanges;
}

void World::enlist(Component& component) {
    noteTreeChange(component.object());
    if (!component.engineState.started) unstarted.emplace_back(component);
    for (HookList* list : {&updates, &lateUpdates, &physicsSteps})
        list->add(component);
}

void World::startNewcomers() {
    // Repeats because a start hook may enlist further components, which form the next batch.
    while (!unstarted.empty()) {
        std::vector<Component*> batch;
        for (const Ref<Component>& component : std::exchange(unstarted, {})) {
            if (component) batch.push_back(component.get());
        }
        Component::sortByHookOrder(batch);

        for (Component* component : batch) {
            // A component that is not live keeps `started` false, so enlisting it again gives it
            // another chance. The flag is set before the call, so a duplicate entry does not start
            // it twice.
            if (!component->isLive() || std::exchange(component->engineState.started, true)) continue;
            guarded(*component, [component] { component->start(); });
        }
    }
}

void World::runPhysicsSteps() {
    // A frame of 0.05 s takes two steps and leaves about 0.01 s owed to the next.
    physicsTimeOwed = std::min(physicsTimeOwed + clock().deltaTime(), mostPhysicsTimeOwed);
    while (physicsTimeOwed >= physicsStepSeconds) {
        physicsTimeOwed -= physicsStepSeconds;
        physicsSteps.callAll();
        forEachService([](Service& service) { service.physicsStep(physicsStepSeconds); });
    }
}

void World::resumeRoutines(RunningRoutine::Moment moment) {
    // Routines started on the way are appended, and have had their turn.
    const std::size_t count = routines.size();
    for (std::size_t index = 0; index < count; ++index)
        routines[index]->resumeIfDue(moment);
    std::erase_if(routines, [](const auto& routine) { return routine->hasEnded(); });
}

void World::destroyDoomed() {
    std::erase_if(timedDestructions, [](const TimedDestruction& entry) {
        // An object that is already gone just loses its entry.
        if (entry.object && clock().time() >= entry.dueTime) entry.object->destroy();
        return !entry.object;
    });

    // Destroying may doom more, so this goes on until both lists stay empty. Each list is swapped
    // out before it is walked, which lets new entries arrive meanwhile.
    while (!doomedObjects.empty() || !doomedComponents.empty()) {
        for (const Ref<Component>& component : std::exchange(doomedComponents, {})) {
            if (component) destroyNow(*component);
        }
        for (const Ref<Object>& object : std::exchange(doomedObjects, {})) {
            if (object) destroyNow(*object);
        }
    }
}

void World::destroyNow(Object& object) {
    object.retireComponents();
    // Fetched before the release, which deletes `object`. The object must have a parent.
    Object& parent = *object.above;
    object.release().reset();
    parent.notifyChildrenChanged();
}

void World::destroyNow(Component& component) {
    component.retire();
    auto& siblings = component.object().ownComponents;
    const auto entry = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    // Keeps the component alive until the function ends, when its object no longer lists it.
    const std::unique_ptr<Component> dying = std::move(*entry);
    siblings.erase(entry);
    noteTreeChange(component.object());
}

void World::forEachService(const std::function<void(Service&)>& action) {
    // By index, since one service may call another into being.
    for (std::size_t index = 0; index < services.size(); ++index) { // NOLINT(modernize-loop-convert)
        guarded("engine", [&] { action(*services[index]); });
    }
}

void World::forEachActiveComponent(const std::function<void(Component&)>& action) {
    // Collected before the first call, so components that a hook adds are not part of this round.
    std::vector<Component*> components;
    for (const Scene* scene : loadedScenes->allWithKept())
        scene->holder().collectComponents(components, Inactive::Skip);
    Component::sortByHookOrder(components);
    for (Component* component : components)
        guarded(*component, [&] { action(*component); });
}

} // namespace engine
