#pragma once

#include "engine/core/Component.h"

#include <optional>
#include <string>
#include <vector>

namespace drive {

/// An object that shows something, itself or through its children.
struct Seen {
    engine::Ref<engine::Object> object;
    /// In screen units.
    engine::Rect rect;
};

/// What the player sees, in the order of the tree.
std::vector<Seen> everythingSeen();

/// Those objects and what is seen below them, in the order of the tree; everything seen for no tail.
std::vector<Seen> seenAtAndBelow(std::string_view tail);
/// The visible objects whose path ends in `tail`. "Card[2]" is the second active child of that name, and "Card" also
/// stands for "Card(Clone)".
std::vector<Seen> seenAt(std::string_view tail);
/// Throws unless there is exactly one.
Seen theOneSeenAt(std::string_view tail);

/// The whole path, with numbers where siblings share a name.
std::string exactPath(const engine::Object& object);
/// The object's own text, or else that of the first label below it.
std::optional<std::string> labelOf(const engine::Object& object);

/// The answer to the command `tree`, as JSON text: all that is seen, or with a tail only what is seen there and below.
std::string describeScreen(std::string_view tail = {});

} // namespace drive
