#pragma once

#include <string>

namespace game {

/// The looks that a player can have, by picture index. An index that there is no look for gives the first.
namespace Portraits {

constexpr int count = 8;

/// The name in the cast, under which portrait, face, fighter and story figure are filed.
std::string castName(int pictureIndex);
/// The addresses of the sprites.
std::string portrait(int pictureIndex);
std::string face(int pictureIndex);
bool isFemale(int pictureIndex);

} // namespace Portraits

} // namespace game
