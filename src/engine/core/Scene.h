#pragma once

#include "engine/core/Component.h"

namespace engine {

/// A named set of objects that is loaded and unloaded as one. It owns them.
class Scene : public Mortal {
public:
    explicit Scene(std::string name);

    const std::string& name() const { return ownName; }
    std::vector<Ref<Object>> roots() const { return top->children(); }
    Object& createRoot(std::string name) { return top->createChild(std::move(name)); }
    /// The nameless object above the root objects, for lookups across the whole scene.
    Object& holder() const { return *top; }

private:
    friend class Scenes;

    /// Calls the last hooks of everything in the scene.
    void retire() { top->retireComponents(); }

    std::string ownName;
    std::unique_ptr<Object> top;
};

} // namespace engine
