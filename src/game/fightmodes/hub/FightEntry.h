#pragma once

#include "game/fight/lineups/FightLevelManager.h"

#include <optional>
#include <string>

namespace game {

/// The fight that another screen has asked for before it switched to the fight scene, if any.
std::optional<FightModes> requestedFight();

/// Puts that mode's enemies on the board, opens so many slots a side and goes from the hub to the squad selection.
void enterFight(FightModes mode, int slots);
/// The same with a slot for each enemy.
void enterFight(FightModes mode);

/// The business that a chapter's fight is about. Chapters count from 0.
std::string getSceneIdForChapter(int chapter);
/// Marks the next fight as the current chapter's.
void requestStoryFight();

} // namespace game
