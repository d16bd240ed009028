#pragma once

#include <functional>
#include <vector>

namespace platform {

/// The answers that services owe the game. They are given in order at the start of the next frame, never inside the
/// call that asked, so a callback that needs a component must hold it by an engine::Ref.
class Answers {
public:
    /// An empty callback is fine: the caller does not care.
    template <class... Parameters, class... Values>
    void post(std::function<void(Parameters...)> callback, Values... values) {
        if (callback) waiting.emplace_back([callback = std::move(callback), values...] { callback(values...); });
    }

    /// An exception ends only the answer that threw it, and counts as a fault.
    void deliver();

private:
    std::vector<std::function<void()>> waiting;
};

} // namespace platform
