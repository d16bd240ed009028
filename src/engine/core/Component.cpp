/*
 * Runs a component's life: its hooks, its routines and its end. `setEnabled` and `retire` lead to
 * `syncWithFlags`, which compares the flags with what has already been done and calls the hooks
 * that are due. Routines are kept in the component's own list and in the world's. They stop with
 * the component or, if started by `run`, already when its holder is found inactive.
 */
#include "engine/core/Component.h"

#include "engine/core/Faults.h"
#include "engine/core/RunningRoutine.h"
#include "engine/core/World.h"

#include <algorithm>

namespace engine {
namespace {

using EndsWith = RunningRoutine::EndsWith;

// The action is taken by value because the coroutine's frame then keeps its own copy across the
// wait.
Routine callAfter(double delay, std::function<void()> action) {
    co_await seconds(delay);
    action();
}

Routine callEvery(Ref<Component> owner, double period, std::function<void()> action, double firstDelay) {
    co_await seconds(firstDelay);
    while (true) {
        guarded(*owner, action);
        co_await seconds(period);
    }
}

} // namespace

Component::~Component() {
    stopAllRoutines();
}

void Component::setEnabled(bool enabled) {
    switchedOn = enabled;
    if (holder) syncWithFlags();
}

void Component::destroyComponent() {
    world().doomedComponents.emplace_back(this);
}

RoutineHandle Component::run(Routine routine) {
    if (!holder->isActive()) return {};
    return launch(std::make_shared<RunningRoutine>(*this, std::move(routine), EndsWith::Deactivation));
}

RoutineHandle Component::runUntilDestroyed(Routine routine) {
    return launch(std::make_shared<RunningRoutine>(*this, std::move(routine), EndsWith::Destruction));
}

RoutineHandle Component::after(double delay, std::function<void()> action) {
    return runUntilDestroyed(callAfter(delay, std::move(action)));
}

RoutineHandle Component::every(double period, std::function<void()> action, double firstDelay) {
    return runUntilDestroyed(callEvery(this, period, std::move(action), firstDelay));
}

RoutineHandle Component::launch(std::shared_ptr<RunningRoutine> routine) {
    std::erase_if(engineState.routines, [](const auto& earlier) { return earlier->hasEnded(); });
    engineState.routines.push_back(routine);
    world().routines.push_back(routine);
    // The routine's first stretch runs inside resume(), so it must be listed by then for
    // `stopAllRoutines` to reach it.
    routine->resume();
    return RoutineHandle(routine);
}

void Component::stopAllRoutines() {
    // The list is emptied first, so a stop that starts or stops routines can't change the one
    // being walked.
    for (const auto& routine : std::exchange(engineState.routines, {}))
        routine->stop();
}

void Component::syncWithFlags() {
    // Every hook may change the flags again, so each step reads them anew.
    EngineState& state = engineState;
    if (holder->isActive() && !state.created && !state.retired) {
        // Set before the hook, so that a flag change inside onCreate can't call it again.
        state.created = true;
        guarded(*this, [this] { onCreate(); });
    }

    const bool shouldBeLive = holder->isActive() && switchedOn && !state.retired;
    if (shouldBeLive != state.live) {
        state.live = shouldBeLive;
        if (shouldBeLive) world().enlist(*this);
        guarded(*this, [&] { shouldBeLive ? onEnable() : onDisable(); });
    }

    // Disabling the component alone ends here: its routines go on while the holder is active.
    if (holder->isActive()) return;
    for (const auto& routine : std::vector(state.routines)) {
        if (routine->endsWith() == EndsWith::Deactivation) routine->stop();
    }
}

void Component::retire() {
    if (std::exchange(engineState.retired, true)) return;

    // With `retired` set, the only hook this can call is onDisable, which therefore comes before
    // onDestroy.
    syncWithFlags();
    if (engineState.created) guarded(*this, [this] { onDestroy(); });
    stopAllRoutines();
}

void Component::sortByHookOrder(std::vector<Component*>& components) {
    std::ranges::stable_sort(components, {}, [](const Component* component) { return component->engineState.order; });
}

} // namespace engine
