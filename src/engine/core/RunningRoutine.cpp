/*
 * Drives a started routine from wait to wait. `resume` runs the innermost coroutine until a `Wait`
 * calls `suspend`, which notes what is awaited and where to go on; `resumeIfDue` then checks that
 * wait at each moment it is given. `stop` ends the routine at once, or after the running stretch
 * if its code is executing.
 */
#include "engine/core/RunningRoutine.h"

#include "engine/base/Clock.h"
#include "engine/core/Faults.h"

#include <stdexcept>

namespace engine {
namespace {

/// Sixty frames of 1/60 s must count as a second, however their sum was rounded.
constexpr double timeTolerance = 1e-6;

RunningRoutine* executingRoutine = nullptr;

} // namespace

// The frame is read from the member, since the parameter has been moved from by then; `routine`
// must therefore stay declared before `innermost`.
RunningRoutine::RunningRoutine(Component& owner, Routine routine, EndsWith endsWith)
    : owner(owner), routine(std::move(routine)), end(endsWith), innermost(this->routine->frame) {}

RunningRoutine& RunningRoutine::current() {
    if (!executingRoutine) throw std::logic_error("waited outside a running routine");
    return *executingRoutine;
}

void RunningRoutine::resume() {
    if (!routine) return;

    // One routine may be resumed from within another, whose later waits must find it as the
    // current one again.
    RunningRoutine* outer = std::exchange(executingRoutine, this);
    executing = true;
    innermost.resume();
    executing = false;
    executingRoutine = outer;

    if (routine->frame.done()) {
        ended = true;
        // Throws again what the coroutine left uncaught, now under the owner's guard.
        guarded(owner, [this] { routine->await_resume(); });
    }
    if (ended) stop();
}

void RunningRoutine::resumeIfDue(Moment moment) {
    if (ended) return;
    try {
        // A condition is the game's code too, and may stop the routine that waits for it.
        executing = true;
        const bool due = isDue(moment);
        executing = false;
        // A stop from within the condition only set the flag. This one frees the frame, and the
        // `resume` below then finds no routine and does nothing.
        if (ended) stop();
        if (due) resume();
    } catch (const std::exception& error) {
        executing = false;
        reportFault(owner, error.what());
        stop();
    }
}

bool RunningRoutine::isDue(Moment moment) const {
    if (wait.kind == Wait::Kind::EndOfFrame) return moment == Moment::EndOfFrame;
    if (moment != Moment::AfterUpdate || clock().frameCount() == suspendedInFrame) return false;

    switch (wait.kind) {
    case Wait::Kind::Seconds: return clock().time() >= dueTime;
    case Wait::Kind::RealSeconds: return clock().unscaledTime() >= dueTime;
    case Wait::Kind::Condition: return wait.condition();
    default: return true;
    }
}

void RunningRoutine::suspend(Wait next, std::coroutine_handle<> waiting) {
    wait = std::move(next);
    innermost = waiting;
    suspendedInFrame = clock().frameCount();

    const double now = wait.kind == Wait::Kind::RealSeconds ? clock().unscaledTime() : clock().time();
    dueTime = now + wait.duration - timeTolerance;
}

void RunningRoutine::stop() {
    ended = true;
    // Destroying a coroutine while it executes is undefined behaviour, so only the flag is set;
    // `resume` and `resumeIfDue` call this again once its code has returned.
    if (executing) return;

    wait = Wait();
    routine.reset();
}

} // namespace engine
