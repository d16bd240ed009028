#pragma once

#include <string_view>

namespace engine {

class Component;
class EventBase;

/// Adds the listener that a scene file writes as "Path:Type.method(argument)", where path and argument are optional,
/// or as "Path:show" or "Path:hide". Throws when the path, type or method does not exist.
void addSceneListener(EventBase& event, Component& owner, std::string_view call);

} // namespace engine
