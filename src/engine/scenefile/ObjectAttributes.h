#pragma once

#include "engine/scenefile/XmlFile.h"

namespace engine {

class Object;

/// Whether an attribute belongs to the object itself rather than to one of its components.
bool isObjectAttribute(std::string_view name);

/// Sets the object's tag, active flag and place. A bad value is reported as a fault, and the rest is still set.
void applyObjectAttributes(Object& object, const std::vector<XmlAttribute>& attributes);

} // namespace engine
