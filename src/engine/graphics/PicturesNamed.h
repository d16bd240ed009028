#pragma once

#include <string>
#include <vector>

namespace engine {

struct ObjectBlueprint;

/// Whether a look at what a blueprint names goes into the objects that start hidden and the components that start
/// switched off.
enum class HiddenParts { Left, Included };

/// Every picture, or folder of them, that the object and its children name in their components' fields and records, in
/// the order named and as often: a value that is a picture's address, a list of them, or a range of frames such as
/// "effects/sparkle_{0..7}", spelt out. The file does not say which fields hold pictures, so any value that names one
/// counts.
std::vector<std::string> picturesNamedBy(const ObjectBlueprint& object, HiddenParts hidden = HiddenParts::Left);

} // namespace engine
