#pragma once

#include "engine/scenefile/XmlFile.h"

namespace engine {

class ComponentType;

struct ComponentBlueprint {
    const ComponentType* type = nullptr;
    std::vector<XmlAttribute> fields;
    std::vector<XmlElement> records;
    bool enabled = true;
};

/// An object as its file describes it, with all templates, styles, variables and repeats worked in.
struct ObjectBlueprint {
    std::string name;
    /// The attributes of the object itself: its tag, active flag and place.
    std::vector<XmlAttribute> attributes;
    std::vector<ComponentBlueprint> components;
    std::vector<std::shared_ptr<ObjectBlueprint>> children;
};

} // namespace engine
