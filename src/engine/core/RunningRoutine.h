#pragma once

#include "engine/core/Routine.h"

#include <cstdint>

namespace engine {

class Component;

/// The engine's side of a started routine: whose it is, what it waits for and where it goes on.
class RunningRoutine {
public:
    enum class EndsWith { Deactivation, Destruction };
    enum class Moment { AfterUpdate, EndOfFrame };

    RunningRoutine(Component& owner, Routine routine, EndsWith endsWith);

    /// The routine whose code is executing.
    static RunningRoutine& current();

    /// Runs up to the next wait.
    void resume();
    void resumeIfDue(Moment moment);
    void suspend(Wait next, std::coroutine_handle<> waiting);
    /// A routine that stops itself runs on to its next wait.
    void stop();

    bool hasEnded() const { return ended; }
    EndsWith endsWith() const { return end; }

private:
    bool isDue(Moment moment) const;

    /// An owner stops its routines before it dies.
    Component& owner;
    std::optional<Routine> routine;
    EndsWith end;
    std::coroutine_handle<> innermost;
    Wait wait;
    double dueTime = 0;
    std::int64_t suspendedInFrame = 0;
    bool executing = false;
    bool ended = false;
};

} // namespace engine
