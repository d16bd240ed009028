/*
 * Makes the waits and ties them to the running routine: `co_await` on one stores it there, with
 * the coroutine to go on with, and control returns to whoever resumed the routine.
 */
#include "engine/core/Routine.h"

#include "engine/core/RunningRoutine.h"

namespace engine {

void Wait::await_suspend(std::coroutine_handle<> waiting) {
    RunningRoutine::current().suspend(std::move(*this), waiting);
}

Wait nextFrame() {
    return Wait(Wait::Kind::Frame);
}

Wait endOfFrame() {
    return Wait(Wait::Kind::EndOfFrame);
}

Wait seconds(double duration) {
    return Wait(Wait::Kind::Seconds, duration);
}

Wait realSeconds(double duration) {
    return Wait(Wait::Kind::RealSeconds, duration);
}

Wait until(std::function<bool()> condition) {
    return Wait(Wait::Kind::Condition, 0, std::move(condition));
}

bool RoutineHandle::isRunning() const {
    const auto running = routine.lock();
    return running && !running->hasEnded();
}

void RoutineHandle::stop() const {
    if (const auto running = routine.lock()) running->stop();
}

Wait RoutineHandle::operator co_await() const {
    // The copied handle is weak, so waiting does not keep the other routine alive. An empty handle
    // counts as ended and causes no wait.
    return until([handle = *this] { return !handle.isRunning(); });
}

} // namespace engine
