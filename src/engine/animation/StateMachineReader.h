#pragma once

#include "engine/animation/StateMachine.h"
#include "engine/scenefile/XmlFile.h"

namespace engine {

/// Makes sense of an animation file's root element. Throws a FileError for the first mistake.
StateMachine readStateMachine(const XmlElement& root, std::string_view address);

} // namespace engine
