#pragma once

#include <string>
#include <vector>

namespace engine {

struct ObjectBlueprint;

/// Whether a look at what a blueprint names goes into the objects that start hidden and the components that start
/// switched off.
enum class HiddenParts { Left, Included };

/// Whether a list of pictures counts whole, or only where one page holds every picture of it. A scene's code that
/// shows one picture of a list, by the city or the rarity say, draws from that page whichever it picks, and from a page
/// that none can tell beforehand where the list spans several.
enum class Lists { Whole, OnOnePage };

/// Every picture, or folder of them, that the object and its children name in their components' fields and records, in
/// the order named and as often: a value that is a picture's address, a list of them, or a range of frames such as
/// "effects/sparkle_{0..7}", spelt out. The file does not say which fields hold pictures, so any value that names one
/// counts.
std::vector<std::string> picturesNamedBy(const ObjectBlueprint& object, HiddenParts hidden = HiddenParts::Left,
                                         Lists lists = Lists::Whole);

} // namespace engine
