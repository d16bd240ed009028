#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The first five are the cities: New York, Chicago, Hollywood, Las Vegas and Miami.
enum class Location {
    Location1 = 1,
    Location2,
    Location3,
    Location4,
    Location5,
    EventLocation,
    UnknownLocation,
    MiniGame,
    MapScene,
    QuarterScene,
    FightScene
};

constexpr std::array cities{Location::Location1, Location::Location2, Location::Location3, Location::Location4,
                            Location::Location5};
constexpr std::array businessLetters{'A', 'B', 'D', 'E', 'F'};
constexpr std::string_view firstSceneId = "A1";
constexpr std::string_view eventSceneId = "Scene_Event";

constexpr bool isCity(Location location) {
    return location >= Location::Location1 && location <= Location::Location5;
}

/// "NewYork", "Chicago", "Hollywood", "LasVegas" or "Miami": how the city's tables and pictures are named.
std::string_view cityKey(Location city);
/// One of the 25 ids from "A1" to "F5".
bool isBusinessId(std::string_view sceneId);
/// 'B' in Hollywood is "B3".
std::string businessId(char letter, Location city);
/// Logs an error for an id that has none.
Location locationOf(std::string_view sceneId);
/// "A1", "B1", "D1" ... "F5", then "Event".
const std::vector<std::string>& sceneOrderList();

/// "Scene_B3" for "B3", and "Scene_Event" for the event's ids. An id that has no scene gives the first business's.
std::string sceneNameOf(std::string_view sceneId);
/// The other way round; empty for a scene that is no production scene.
std::string getSceneIdFromSceneName(std::string_view sceneName);

/// The name of the first loaded scene, on which the panels lie; empty while there is none.
std::string baseSceneName();

} // namespace game
