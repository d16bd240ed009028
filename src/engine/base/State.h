#pragma once

#include <new>

namespace engine {

namespace detail {

/// One registered variable. Slots live as long as the process, so no destructor at exit can meet a dead one.
class StateSlot {
public:
    StateSlot();
    StateSlot(const StateSlot&) = delete;
    StateSlot& operator=(const StateSlot&) = delete;
    virtual void reset() = 0;

protected:
    ~StateSlot() = default;
};

template <class T>
struct BlankSlot final : StateSlot {
    void reset() override {
        value.~T();
        ::new (static_cast<void*>(&value)) T{};
    }
    T value{};
};

template <class T>
struct ValueSlot final : StateSlot {
    explicit ValueSlot(const T& firstValue) : first(firstValue), value(firstValue) {}
    void reset() override { value = first; }
    const T first;
    T value;
};

} // namespace detail

/// Declares a variable that outlives scenes, but not a new game. The result is a plain reference:
///
///     static inline int& diamonds = engine::state(0);
///     static inline auto& wallet = engine::state<Wallet>();
///
/// Use it for static variables only: each call makes a new one that is never freed.
template <class T>
T& state() {
    return (new detail::BlankSlot<T>)->value;
}

/// The same with a first value, which each reset copies back.
template <class T>
T& state(const T& first) {
    return (new detail::ValueSlot<T>(first))->value;
}

/// Returns every variable declared with `state` to its first value. References to them stay valid.
void resetAllState();

} // namespace engine
