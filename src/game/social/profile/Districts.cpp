/*
 * Turns a scene id, a business letter followed by a city digit, into a number, a picture path and
 * a readable name. `citiesReached` judges the digit for the other public functions, and an id that
 * fails the tests falls back to 0, the first district's picture or the localized "None".
 */
#include "game/social/profile/Districts.h"

#include "game/foundation/state/Location.h"
#include "game/foundation/text/ScriptTexts.h"

#include <algorithm>

#include <array>

namespace game {

namespace Districts {
namespace {

constexpr int districtsPerCity = 5;
constexpr int cityCount = 5;
constexpr std::array<std::string_view, cityCount> cityNames{"New York", "Chicago", "Hollywood", "Las Vegas", "Miami"};

int getNumberFromLetter(char letter) {
    const auto found = std::ranges::find(businessLetters, letter);
    return found == businessLetters.end() ? 0 : static_cast<int>(found - businessLetters.begin()) + 1;
}

// Gives the districts in the cities before this one: '1' gives 0, and '2' gives 5, so "D2" is 3 +
// 5 = 8.
int getNumberFromFigure(char figure) {
    const int city = figure - '0';
    return city >= 1 && city <= cityCount ? (city - 1) * districtsPerCity : 0;
}

std::string_view getCityFromSceneId(std::string_view sceneId) {
    for (std::size_t city = 0; city < cityNames.size(); ++city) {
        if (sceneId.find(static_cast<char>('1' + city)) != std::string_view::npos) return cityNames.at(city);
    }
    return "NewYork";
}

} // namespace

int getNumberForUnlockedLocation(std::string_view sceneId) {
    if (sceneId.size() < 2) return 0;
    const int letter = getNumberFromLetter(sceneId[0]);
    // The figure alone gives 0 both for the first city and for a bad digit, so without the city
    // test "A0" would pass as district 1.
    return letter == 0 || citiesReached(sceneId) == 0 ? 0 : letter + getNumberFromFigure(sceneId[1]);
}

std::string getSpriteForUnlockedLocation(std::string_view sceneId) {
    // The id becomes part of a path, so exactly two characters are asked for here, while the
    // number also accepts a longer id.
    const bool isDistrict = sceneId.size() == 2 && getNumberFromLetter(sceneId[0]) > 0 && citiesReached(sceneId) > 0;
    return "places/business/" + std::string(isDistrict ? sceneId : "A1") + "/house";
}

std::string getSceneNameFromSceneId(std::string_view sceneId) {
    if (getNumberForUnlockedLocation(sceneId) == 0 || citiesReached(sceneId) == 0) return localize("None");
    return localize(sceneId.substr(0, 2)) + " - " + std::string(getCityFromSceneId(sceneId));
}

int citiesReached(std::string_view sceneId) {
    if (sceneId.size() < 2) return 0;
    const int city = sceneId[1] - '0';
    return city >= 0 && city <= cityCount ? city : 0;
}

} // namespace Districts

} // namespace game
