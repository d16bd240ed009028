#pragma once

#include "game/foundation/saves/TutorialSettings.h"
#include "game/foundation/state/Location.h"

/// The steps of the first business's tutorial that the economy reacts to.
namespace game::firstLessons {

constexpr int firstFloorUnlocked = 8;
/// Before this step a new first business has its top floor locked.
constexpr int firstFloorOpen = 9;
constexpr int earningCash = 16;
/// Up to here the lift and the car shine while they wait for a tap.
constexpr int lastWithShine = 16;
constexpr int hiringManagers = 19;
constexpr int secondFloorUnlocked = 23;

inline int step() {
    return TutorialSettings::GetInt(firstSceneId);
}

} // namespace game::firstLessons
