#include "platform/Answers.h"

#include "engine/core/Faults.h"

#include <utility>

namespace platform {

void Answers::deliver() {
    // What an answer asks for in turn waits for the next frame.
    for (const std::function<void()>& answer : std::exchange(waiting, {})) {
        engine::guarded("An answer of the platform", answer);
    }
}

} // namespace platform
