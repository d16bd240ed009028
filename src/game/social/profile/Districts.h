#pragma once

#include <string>
#include <string_view>

namespace game {

/// What a district's scene id, such as "D2", tells of a player's progress. Ids come from other players too, so anything
/// is answered.
namespace Districts {

/// 1 for "A1", 5 for "F1", 8 for "D2": the district's number in the order of unlocking; 0 for what is no district.
int getNumberForUnlockedLocation(std::string_view sceneId);
/// Its picture; the first district's for what is no district.
std::string getSpriteForUnlockedLocation(std::string_view sceneId);
/// "Jazz Club - Chicago".
std::string getSceneNameFromSceneId(std::string_view sceneId);
/// How many cities the district's player has reached: its city digit, 0 to 5.
int citiesReached(std::string_view sceneId);

} // namespace Districts

} // namespace game
