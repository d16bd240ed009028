#include "game/tutorials/fight/FightTutorialSteps.h"

#include "game/fightmodes/FightSystemSave.h"

namespace game::fightTutorialSteps {

void store(FightSystemSave& save) {
    save.fightTutorialStep = fight;
    save.openSafeTutorialStep = openSafe;
    save.upgradeTutorialStep = upgradeCapo;
    save.earnBulletTutorialStep = earnBullets;
    save.gearTutorialStep = gear;
    save.gearCardPackTutorialStep = openCardPack;
    save.cashToBulletTutorialStep = cashToBullet;
}

void restore(const FightSystemSave& save) {
    fight = save.fightTutorialStep;
    openSafe = save.openSafeTutorialStep;
    upgradeCapo = save.upgradeTutorialStep;
    earnBullets = save.earnBulletTutorialStep;
    gear = save.gearTutorialStep;
    openCardPack = save.gearCardPackTutorialStep;
    cashToBullet = save.cashToBulletTutorialStep;
    gearInitialized = true;
    openCardPackInitialized = true;
    cashToBulletInitialized = true;
}

} // namespace game::fightTutorialSteps
