/*
 * Calls one frame hook on the listed components, sorted by their order number. Additions wait in
 * `newcomers` until the next callAll(), so a hook may add components without disturbing the loop.
 */
#include "engine/core/HookList.h"

#include "engine/core/Faults.h"

#include <algorithm>

namespace engine {

void HookList::add(Component& component) {
    if (!wants(component) || (component.engineState.hooksListed & flag) != 0) return;

    component.engineState.hooksListed |= flag;
    newcomers.emplace_back(component);
}

void HookList::callAll() {
    mergeNewcomers();

    std::size_t kept = 0;
    for (const Ref<Component>& member : members) {
        Component* component = member.get();
        if (!component) continue;

        if (wants(*component) && component->engineState.started) guarded(*component, [&] { (component->*hook)(); });
        // Asked again, since the hook may have switched the component off or cleared its own wish.
        // One that is not started yet stays listed, uncalled.
        if (wants(*component))
            members[kept++] = member;
        else
            component->engineState.hooksListed &= ~flag;
    }
    members.resize(kept);
}

bool HookList::wants(const Component& component) const {
    return component.isLive() && (component.engineState.hooksWanted & flag) != 0;
}

void HookList::mergeNewcomers() {
    if (newcomers.empty()) return;

    members.insert(members.end(), newcomers.begin(), newcomers.end());
    newcomers.clear();
    // Has to come before the sort, which dereferences each member.
    std::erase(members, nullptr);

    const auto order = [](const Ref<Component>& member) { return member->engineState.order; };
    if (!std::ranges::is_sorted(members, {}, order)) std::ranges::stable_sort(members, {}, order);
}

} // namespace engine
