#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace engine {

class RunningRoutine;

/// What a routine waits for. Made by `seconds`, `nextFrame`, `until` and their like, and handed to `co_await`.
class [[nodiscard]] Wait {
public:
    enum class Kind { Frame, EndOfFrame, Seconds, RealSeconds, Condition };

    explicit Wait(Kind kind = Kind::Frame, double duration = 0, std::function<bool()> condition = {})
        : kind(kind), duration(duration), condition(std::move(condition)) {}

    bool await_ready() const { return kind == Kind::Condition && condition(); }
    void await_suspend(std::coroutine_handle<> waiting);
    void await_resume() const {}

private:
    friend class RunningRoutine;

    Kind kind;
    double duration;
    std::function<bool()> condition;
};

Wait nextFrame();
/// After this frame's late hooks and layout.
Wait endOfFrame();
/// Game time, which follows the time scale. Waits one frame at least.
Wait seconds(double duration);
Wait realSeconds(double duration);
/// Asks once a frame, and does not wait at all when the condition holds already.
Wait until(std::function<bool()> condition);

namespace detail {

struct PromiseBase {
    struct ResumeCaller {
        std::coroutine_handle<> caller;

        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept { return caller; }
        void await_resume() const noexcept {}
    };

    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;

    std::suspend_always initial_suspend() const noexcept { return {}; }
    ResumeCaller final_suspend() const noexcept { return {caller}; }
    void unhandled_exception() { error = std::current_exception(); }
};

template <class Result>
struct Promise : PromiseBase {
    std::optional<Result> result;

    void return_value(Result value) { result = std::move(value); }
    Result take() { return std::move(result).value(); }
};

template <>
struct Promise<void> : PromiseBase {
    void return_void() const {}
    void take() const {}
};

} // namespace detail

/// A function that can wait, and gives a `Result` in the end. Calling it does nothing yet: hand it to
/// `Component::run`, or `co_await` it from another routine, which then also receives its exception.
///
/// Take arguments by value and never write one as a capturing lambda: both would dangle after the first wait.
template <class Result>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::Promise<Result> {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    Task(Task&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    Task& operator=(Task&&) = delete;
    ~Task() {
        if (frame) frame.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
        frame.promise().caller = caller;
        return frame;
    }
    Result await_resume() {
        if (frame.promise().error) std::rethrow_exception(frame.promise().error);
        return frame.promise().take();
    }

private:
    friend class RunningRoutine;

    explicit Task(std::coroutine_handle<promise_type> frame) : frame(frame) {}

    std::coroutine_handle<promise_type> frame;
};

using Routine = Task<void>;

/// Watches or stops a routine that was started. Dropping the handle leaves the routine running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : routine(std::move(routine)) {}

    bool isRunning() const;
    void stop() const;

    /// Waits until the routine has ended or was stopped.
    Wait operator co_await() const;

private:
    std::weak_ptr<RunningRoutine> routine;
};

} // namespace engine
