/*
 * Answers what is open, what comes next and which chapter opens it, from one order of businesses
 * that is taken to run city by city. It keeps no state of its own: availability is asked of
 * `GameManager` on each call, and unlock chapters are computed from a business's place in the
 * order.
 */
#include "game/progression/map/MapProgress.h"

#include "game/foundation/state/GameManager.h"
#include "platform/files/Preferences.h"

namespace game {

namespace MapProgress {
namespace {

constexpr int chaptersPerCity = 14;
/// Within its city, by business.
constexpr std::array unlockChapters{1, 5, 8, 11, 14};

std::span<const std::string> unlockOrder() {
    return std::span(sceneOrderList()).first(cities.size() * businessLetters.size());
}

} // namespace

bool isFirstFightAhead() {
    return platform::preferences().getInt("FirstStart") == 1;
}

std::vector<std::string> getSceneIdsForLocation(Location city) {
    std::vector<std::string> ids;
    for (const char letter : businessLetters)
        ids.push_back(businessId(letter, city));
    return ids;
}

int getProgressForLocation(Location city) {
    const std::vector<std::string> ids = getSceneIdsForLocation(city);
    // Counts up to the first locked business: with the first, second and fourth open, the result
    // is 2.
    return static_cast<int>(std::ranges::find_if_not(ids, &GameManager::isSceneAvailable) - ids.begin());
}

bool isNextToBeUnlocked(std::string_view sceneId) {
    const auto order = unlockOrder();
    const auto place = std::ranges::find(order, sceneId);
    if (place == order.end()) return false;
    // Only the predecessor is asked, so a business that is already open passes too.
    return place == order.begin() || GameManager::isSceneAvailable(*std::prev(place));
}

std::string nextSceneIdToBeUnlocked() {
    const auto order = unlockOrder();
    const auto next = std::ranges::find_if_not(order, &GameManager::isSceneAvailable);
    return next != order.end() ? *next : order.back();
}

int getPrestigeCounterForScene(std::string_view sceneId) {
    const SceneInfo* info = GameManager::getSceneInfo(sceneId);
    return info ? info->PrestigeCounter : 0;
}

Location getFurthestLocation() {
    Location furthest = cities.front();
    for (const Location city : cities) {
        // Progress is above 0 once the city's first business is open; the last such city wins.
        if (getProgressForLocation(city) > 0) furthest = city;
    }
    return furthest;
}

Location getLocationToPayForFirstSceneOfCity(std::string_view sceneId) {
    for (std::size_t index = 1; index < cities.size(); ++index) {
        if (businessId(businessLetters.front(), cities[index]) == sceneId) return cities[index - 1];
    }
    return cities.front();
}

std::optional<int> unlockChapterOf(std::string_view sceneId) {
    const auto order = unlockOrder();
    const auto place = static_cast<std::size_t>(std::ranges::find(order, sceneId) - order.begin());
    if (place == order.size()) return std::nullopt;
    const auto citiesBefore = static_cast<int>(place / businessLetters.size());
    // With five businesses to a city, place 7 is the third of the second city: 1 * 14 + 8 = 22.
    return citiesBefore * chaptersPerCity + unlockChapters.at(place % businessLetters.size());
}

std::string getSceneIdForChapter(int chapterCounter) {
    std::string foughtFor(firstSceneId);
    // Once the counter reaches the last business's unlock chapter, no business lies ahead, and the
    // first one is returned.
    if (chapterCounter >= *unlockChapterOf(unlockOrder().back())) return foughtFor;
    for (const std::string& id : unlockOrder()) {
        // The counter is compared one chapter ahead: 4 already picks the business that opens at 5,
        // while 3 stays with the first.
        if (*unlockChapterOf(id) <= chapterCounter + 1) foughtFor = id;
    }
    return foughtFor;
}

} // namespace MapProgress

} // namespace game
