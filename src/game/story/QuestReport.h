#pragma once

#include "game/story/TaskType.h"

#include <string_view>

/// Tells the story what the player did. Each call advances whichever active task it fits and does nothing otherwise,
/// so a feature reports without asking first. Floors are -1, -2 and so on; levels are those shown, from 1.
namespace game::QuestReport {

void floorUnlocked(int floorNumber);
void floorLevelled(int floorNumber, int newLevel, int levelsBought);
void elevatorLevelled(int newLevel, int levelsBought);
void baseLevelled(int newLevel, int levelsBought);
void managerHired();
/// `AUTOMATE_FLOOR` for any floor, `AUTOMATE_ELEVATOR` or `AUTOMATE_BASE`.
void managerAssigned(TaskType automatingTask);
void blockadeRemoved();

void businessUnlocked(std::string_view sceneId);
/// 1 is New York.
void cityUnlocked(int city);
void prestigeReached(std::string_view sceneId, int prestigeNumber);

void bulletsEarned(double bullets);
void safeOpened();
/// Of any mode.
void fightWon();
/// As well as `fightWon`, once the ladder's level has been raised.
void ladderFightWon();

void bossMoneySpent(int bossMoney);
/// One step of a special quest, such as `SPECIAL_USE_POWERUP`.
void special(TaskType taskType);

} // namespace game::QuestReport
