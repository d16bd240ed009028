#pragma once

#include "game/foundation/online/analytics/TutorialStep.h"

#include <string_view>

/// How the tutorials tell the analytics how far a player has come.
namespace game::tutorialReports {

enum class AppVersion { Omitted, Included };

/// To the game's own stream.
void progress(TutorialStep step, std::string_view scene);
/// The event "tutorialMain".
void namedStep(std::string_view name, int count, AppVersion version = AppVersion::Included);
/// True once for each step: a preference of the step's name remembers that it was asked.
bool isFirstTime(TutorialStep step);

} // namespace game::tutorialReports
