#pragma once

#include "engine/core/Component.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

/// The part of an event that does not depend on its arguments.
class EventBase {
public:
    /// Removes every listener that `owner` added.
    void remove(const Component* owner);
    /// Removes the listeners added in code. Those named in a scene file stay.
    void removeAll();
    bool isEmpty() const;

    /// Adds a listener that a scene file names. It receives the event's first argument as text.
    void addFixed(Component& owner, std::function<void(std::string_view)> call);

protected:
    /// Takes the address of the tuple of arguments.
    using ErasedCall = std::function<void(const void*)>;

    void addErased(Component& owner, ErasedCall call);
    void callAll(const void* arguments, std::string (*firstAsText)(const void*)) const;

private:
    struct Listener {
        Ref<Component> owner;
        ErasedCall call;
        std::function<void(std::string_view)> fixedCall;
    };

    std::vector<std::shared_ptr<const Listener>> listeners;
};

/// A list of listeners. Each belongs to a component and goes with it, so nobody has to unsubscribe on the way
/// out. An exception in one listener does not keep the others from being called.
template <class... Args>
class Event : public EventBase {
public:
    /// `listener` is a function, or a method of `owner`. It takes the event's arguments or none.
    template <class Owner, class Listener>
    void add(Owner* owner, Listener listener) {
        addErased(*owner, [owner, listener](const void* arguments) mutable {
            const auto call = [&](const Args&... values) { invoke(owner, listener, values...); };
            std::apply(call, *static_cast<const Arguments*>(arguments));
        });
    }

    void operator()(const Args&... values) const {
        const Arguments arguments(values...);
        callAll(&arguments, &firstAsText);
    }

private:
    using Arguments = std::tuple<const Args&...>;

    template <class Owner, class Listener>
    static void invoke([[maybe_unused]] Owner* owner, Listener& listener, [[maybe_unused]] const Args&... values) {
        if constexpr (!std::is_member_function_pointer_v<Listener>) {
            if constexpr (std::is_invocable_v<Listener&, const Args&...>)
                listener(values...);
            else
                listener();
        } else if constexpr (std::is_invocable_v<Listener, Owner*, const Args&...>) {
            (owner->*listener)(values...);
        } else {
            (owner->*listener)();
        }
    }

    static std::string firstAsText([[maybe_unused]] const void* arguments) {
        if constexpr (sizeof...(Args) > 0) {
            const auto& first = std::get<0>(*static_cast<const Arguments*>(arguments));
            using First = std::remove_cvref_t<decltype(first)>;
            if constexpr (std::is_arithmetic_v<First>)
                return std::to_string(first);
            else if constexpr (std::is_constructible_v<std::string, First>)
                return std::string(first);
        }
        return {};
    }
};

} // namespace engine
