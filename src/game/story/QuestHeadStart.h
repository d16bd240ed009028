#pragma once

#include "game/story/QuestTask.h"

namespace game {

/// How far the player has got with a task by what they did before it came up.
double headStartOf(const QuestTask& task);

/// The task is about a floor that its business has yet to open.
bool isAboutLockedFloor(const QuestTask& task);

/// The ladder's level, from 1. Also right before the fight system has read its save.
int funFightLevel();

} // namespace game
