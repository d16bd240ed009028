#include "platform/Answers.h"

#include "engine/base/Log.h"

#include <utility>

namespace platform {

void Answers::deliver() {
    // What an answer asks for in turn waits for the next frame.
    for (const std::function<void()>& answer : std::exchange(waiting, {})) {
        try {
            answer();
        } catch (const std::exception& error) {
            engine::log::error(error.what());
        }
    }
}

} // namespace platform
