/*
 * Stores an event's listeners and calls them in the order in which they were added. A listener
 * added in code has `call` set, one from a scene file has `fixedCall`, and the removal methods
 * tell them apart by that.
 */
#include "engine/core/Event.h"

#include "engine/core/Faults.h"

#include <algorithm>

namespace engine {

void EventBase::remove(const Component* owner) {
    std::erase_if(listeners, [owner](const auto& entry) { return entry->call && entry->owner.get() == owner; });
}

void EventBase::removeAll() {
    std::erase_if(listeners, [](const auto& entry) { return static_cast<bool>(entry->call); });
}

bool EventBase::isEmpty() const {
    return std::ranges::none_of(listeners, [](const auto& entry) { return static_cast<bool>(entry->owner); });
}

void EventBase::addFixed(Component& owner, std::function<void(std::string_view)> call) {
    listeners.push_back(std::make_shared<Listener>(Listener{owner, nullptr, std::move(call)}));
}

void EventBase::addErased(Component& owner, ErasedCall call) {
    // Fixed listeners of dead owners stay in the list, but callAll() and isEmpty() pass over them.
    remove(nullptr); // Those whose owner has died.
    listeners.push_back(std::make_shared<Listener>(Listener{owner, std::move(call), nullptr}));
}

void EventBase::callAll(const void* arguments, std::string (*firstAsText)(const void*)) const {
    // A copy, since a listener may add and remove listeners, or end the event itself.
    const auto called = listeners;
    // A listener removed during the round is still called if its owner lives; one added waits for
    // the next round.
    for (const auto& listener : called) {
        if (!listener->owner) continue;
        guarded(*listener->owner, [&] {
            if (listener->call)
                listener->call(arguments);
            else
                listener->fixedCall(firstAsText(arguments));
        });
    }
}

} // namespace engine
