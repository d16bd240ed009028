#pragma once

#include "game/capos/collection/CapoSave.h"
#include "game/fight/lineups/FightLadder.h"

#include <algorithm>

namespace game {

/// The file of the game's fighting side: the ladder, its tutorials, the capos and the squad.
struct FightSystemSave {
    int level = 0;
    int fightTutorialStep = 0;
    int upgradeTutorialStep = 0;
    int openSafeTutorialStep = 0;
    int earnBulletTutorialStep = 0;
    int gearTutorialStep = 0;
    int gearCardPackTutorialStep = 0;
    int cashToBulletTutorialStep = 0;
    int totalAmountOfOwnedCapos = 0;
    std::vector<CapoSave> savedCapos;
    PlayerCapoSave savedPlayerCapo;
    /// Asset names, in board order.
    std::vector<std::string> savedFormation;
    /// Ticks of the last daily reset of the fight counters.
    std::int64_t savedLastDay = 0;

    SAVED_FIELDS(level, fightTutorialStep, upgradeTutorialStep, openSafeTutorialStep, earnBulletTutorialStep,
                 gearTutorialStep, gearCardPackTutorialStep, cashToBulletTutorialStep, totalAmountOfOwnedCapos,
                 savedCapos, savedPlayerCapo, savedFormation, savedLastDay)
    /// The ladder counts its stages from 1.
    void afterLoad() { level = std::clamp(level, 1, FightLadder::lastStage); }
};

} // namespace game
