#pragma once

#include "engine/core/Scene.h"
#include "engine/scenefile/ObjectBlueprint.h"

namespace engine {

/// Makes objects from blueprints. All of them exist before any field is set, and all fields are set before any hook
/// is called. A field that cannot be set is reported as a fault and keeps its first value.
class SceneBuilder {
public:
    using Blueprint = std::shared_ptr<const ObjectBlueprint>;

    static void fill(Scene& scene, const Blueprint& blueprint);
    static Object& copy(const Blueprint& blueprint, Object& parent);
    static Object& copy(const Object& original, Object& parent);

private:
    struct Pending {
        Component* component;
        const ComponentBlueprint* blueprint;
    };

    Object& build(const Blueprint& blueprint, Object& parent);
    void setFields() const;

    std::vector<Pending> pending;
};

} // namespace engine
