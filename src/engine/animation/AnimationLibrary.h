#pragma once

#include "engine/animation/StateMachine.h"
#include "engine/core/Service.h"

#include <map>

namespace engine {

/// The animation files, by address. Each is read once.
class AnimationLibrary : public Service {
public:
    /// These throw for a file that is missing or broken, naming it and the line.
    std::shared_ptr<const StateMachine> machine(std::string_view address);
    /// "address:State", or "address" for the file's first state.
    std::shared_ptr<const Clip> clip(std::string_view address);

    /// Reads a file and reports as faults whatever is wrong with it, its missing sprites and sounds included.
    void check(std::string_view address);

private:
    /// Null while a file is being read.
    std::map<std::string, std::shared_ptr<const StateMachine>, std::less<>> machines;
};

inline AnimationLibrary& animations() {
    return service<AnimationLibrary>();
}

} // namespace engine
