#pragma once

#include "engine/core/Routine.h"

#include <memory>
#include <optional>

namespace game {

/// The answer to something that is already under way. `co_await` gives it; dropping the handle stops nothing.
template <class Answer>
class Pending {
public:
    Pending() = default;
    Pending(Answer known) { *answer = std::move(known); }

    /// Only the first answer counts.
    void settle(Answer given) const {
        if (!*answer) *answer = std::move(given);
    }

    bool await_ready() const { return answer->has_value(); }
    void await_suspend(std::coroutine_handle<> waiting) const {
        engine::until([answer = answer] { return answer->has_value(); }).await_suspend(waiting);
    }
    Answer await_resume() const { return answer->value(); }

private:
    std::shared_ptr<std::optional<Answer>> answer = std::make_shared<std::optional<Answer>>();
};

} // namespace game
