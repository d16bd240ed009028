#pragma once

#include "game/story/QuestTask.h"

#include <string>

namespace game {

/// The task in a few words: "Unlock Floor 4". This and the next throw for a type that the story never sets.
std::string localizeQuestDescription(const QuestTask& task);
/// A sentence on how to go about it.
std::string getQuestHint(const QuestTask& task);

/// "37/40"
std::string progressText(IdleNumber value, const QuestTask& task);
/// The same from 0 to 1, for a bar.
float progressShare(double value, const QuestTask& task);

} // namespace game
