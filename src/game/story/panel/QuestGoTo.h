#pragma once

#include "game/story/QuestTask.h"

namespace game {

/// Whether the task's details offer a way there.
bool isButtonActive(const QuestTask& task);
/// Takes the player to the scene, the panel or the end of the business where the task is done.
void goToTask(const QuestTask& task);

} // namespace game
