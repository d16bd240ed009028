#pragma once

#include "game/story/QuestTask.h"

#include <vector>

namespace game {

/// One line of the campaign. Whoever changes the lines keeps to these rules:
///
/// - Goals rise for each unit, and a floor is unlocked before it is levelled. Prestige empties a business, so it comes
///   after that business's other tasks. What may follow it starts again from the business's first floor: opening
///   floors, levelling the lift, the base and the floors open again, with goals that rise afresh from the prestige,
///   and a later prestige. A prestige task may ask for more than the next step: the player wins those between on the
///   way.
/// - Two tasks of one type stand far apart, the lower goal first: of two that are open, only one advances.
/// - After the first chapter, earning cash is never one of the first two tasks. Its counter returns to zero only while
///   no such task holds a slot.
/// - The first four chapters and the later rows that the table's test holds to their values stay as they are; the
///   tutorial follows the first chapter task by task.
struct ChapterRow {
    TaskType type;
    const char* scene;
    /// The floor, the prestige step, or the blockade: 2, 3 and 4 bar the floors -6, -11 and -16. -99 for none.
    int indicator;
    /// A goal in bullets is worked out when the task becomes active.
    double goal;
    QuestTask::QuestRewardType reward;
    /// Seconds of production, or safes. A reward in bullets is the chapter's, whatever stands here.
    double amount;
    DifficultyLevel difficulty = DifficultyLevel::EASY;
    /// Saved with the task and shown nowhere; by default the usual one of its type.
    const char* description = nullptr;
};

using ChapterRows = std::vector<ChapterRow>;

/// The campaign, chapter by chapter. The numbers in its comments are those that the screens show.
std::vector<ChapterRows> chapterRows();

} // namespace game
