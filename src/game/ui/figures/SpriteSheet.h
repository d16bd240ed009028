#pragma once

#include "engine/graphics/Sprite.h"

#include <optional>
#include <span>
#include <vector>

namespace game {

/// How a figure's frames are named: `<base>_<set>_<number>`, and `<base>_<set>_color_<number>` for an overlay.
namespace spriteSheet {

using Frames = std::vector<engine::Sprite>;

inline constexpr std::string_view idleSet = "_Idle";
inline constexpr std::string_view rightSet = "_RightHanded";
inline constexpr std::string_view leftSet = "_LeftHanded";

/// Nothing unless the picture is a frame of one of the three sets, or of `customSet`.
std::optional<std::string> baseName(std::string_view pictureName, std::string_view customSet);
/// Those whose name contains `wanted`; overlays only if it asks for them.
Frames matching(std::span<const engine::Sprite> atlas, std::string_view wanted);
/// The matching ones by their numbers, from 0 up to the first gap.
Frames framesOf(std::span<const engine::Sprite> atlas, std::string_view wanted);

} // namespace spriteSheet

} // namespace game
