#pragma once

#include "engine/scenefile/XmlFile.h"

#include <map>

namespace engine {

/// The parameters of a template and the counters of its repeats.
using Variables = std::map<std::string, std::string, std::less<>>;

/// The children of `parent` with "$name" and "${name}" filled in at every depth, each <Repeat> unrolled, and those
/// left out that their "if" or "unless" rules out.
std::vector<XmlElement> expandChildren(const XmlElement& parent, const Variables& variables);

} // namespace engine
