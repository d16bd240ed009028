/*
 * Copies seven tutorial steps between the tutorials' static fields and the fight system's save,
 * one function for each direction. The two lists mirror each other, so a new step needs a line in
 * both, or it is lost on saving or never read back.
 */
#include "game/tutorials/fight/FightTutorialSteps.h"

#include "game/fightmodes/FightSystemSave.h"
#include "game/tutorials/fight/FightSystemTutorial.h"
#include "game/tutorials/fight/GearTutorials.h"
#include "game/tutorials/fight/HubTutorials.h"

namespace game::fightTutorialSteps {

void store(FightSystemSave& save) {
    save.fightTutorialStep = FightSystemTutorial::fightTutorialState;
    save.openSafeTutorialStep = OpenSafeTutorial::openSafeTutorialState;
    save.upgradeTutorialStep = UpgradeCapoTutorial::upgradeCapoTutorialState;
    save.earnBulletTutorialStep = EarnBulletsTutorial::earnBulletTutorialState;
    save.gearTutorialStep = GearTutorial::gearTutorialState;
    save.gearCardPackTutorialStep = OpenCardPackTutorial::openGearCardPackTutorialState;
    // The two names put cash and bullets in opposite order but hold the same step.
    save.cashToBulletTutorialStep = CashToBulletTutorial::bulletToCashConversionStep;
}

void restore(const FightSystemSave& save) {
    FightSystemTutorial::fightTutorialState = save.fightTutorialStep;
    OpenSafeTutorial::openSafeTutorialState = save.openSafeTutorialStep;
    UpgradeCapoTutorial::upgradeCapoTutorialState = save.upgradeTutorialStep;
    EarnBulletsTutorial::earnBulletTutorialState = save.earnBulletTutorialStep;
    GearTutorial::gearTutorialState = save.gearTutorialStep;
    OpenCardPackTutorial::openGearCardPackTutorialState = save.gearCardPackTutorialStep;
    CashToBulletTutorial::bulletToCashConversionStep = save.cashToBulletTutorialStep;
    // These flags let the three tutorials' updates act; raised after the steps are copied, they
    // release them with the restored values.
    gearInitialized = true;
    openCardPackInitialized = true;
    cashToBulletInitialized = true;
}

} // namespace game::fightTutorialSteps
