#pragma once

#include "engine/core/Component.h"

namespace engine {

/// The live components that want one of the hooks of every frame, in the order in which they are called.
class HookList {
public:
    using Hook = void (Component::*)();

    HookList(unsigned flag, Hook hook) : flag(flag), hook(hook) {}

    void add(Component& component);
    void callAll();

private:
    bool wants(const Component& component) const;
    void mergeNewcomers();

    unsigned flag;
    Hook hook;
    std::vector<Ref<Component>> members;
    std::vector<Ref<Component>> newcomers;
};

} // namespace engine
