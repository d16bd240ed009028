#pragma once

#include "game/foundation/state/Location.h"

namespace game {

/// The order in which the 25 businesses open. One is open once the game save holds its record.
namespace MapProgress {

/// A new player, who has not been to the first fight yet.
bool isFirstFightAhead();

std::vector<std::string> getSceneIdsForLocation(Location city);
/// How many of the city's businesses are open, counted from its first up to one that is not.
int getProgressForLocation(Location city);
/// The business before it is open, or it is the very first.
bool isNextToBeUnlocked(std::string_view sceneId);
/// The last one when all are open.
std::string nextSceneIdToBeUnlocked();
/// 0 for one that is not open.
int getPrestigeCounterForScene(std::string_view sceneId);
Location getFurthestLocation();
/// The city before the one that begins with that business.
Location getLocationToPayForFirstSceneOfCity(std::string_view sceneId);

/// The chapter, from 1, whose fight opens the business; nothing for any other id.
std::optional<int> unlockChapterOf(std::string_view sceneId);
/// The business that a chapter's fight is fought for. Outside the campaign it is the first.
std::string getSceneIdForChapter(int chapterCounter);

} // namespace MapProgress

} // namespace game
