#pragma once

#include "engine/base/State.h"
#include "engine/core/Component.h"

namespace game {

/// Leads to the safes and through opening a rare one, again and again until five capos are owned.
class OpenSafeTutorial : public engine::Component {
public:
    /// Kept in the fight system's file.
    static inline int& openSafeTutorialState = engine::state<int>();
    static constexpr int TutStateForOpeningNewSafe = 2;
    static constexpr int AmountOfCaposNeeded = 5;

    static int getOpenSafeTutorialStep();
    static void setOpenSafeTutorialStep(int step);

private:
    void update() override;
    void checkIfTutorialStepIsCompleted();
    void setTutToNextStep();
    void initializeCurrentTutorialStep();
    void keepInventoryArrow();

    engine::Ref<engine::Object> arrowOnSafeInventory;
    engine::Ref<engine::Object> arrowOpenSafe;
};

/// Leads to the capo inventory and through a level up of the player's own capo, once there are bullets for it.
class UpgradeCapoTutorial : public engine::Component {
public:
    /// Kept in the fight system's file.
    static inline int& upgradeCapoTutorialState = engine::state<int>();
    static void describe(engine::Binding<UpgradeCapoTutorial>& bind);

    static constexpr double firstLevelCost = 10;
    static constexpr int finished = 6;

    static int getUpgradeTutorialStep();
    static void setUpgradeTutorialStep(int step);
    /// The button of its panel, which fights again after a lost fight.
    void reOpenFight();

private:
    void update() override;
    void checkIfTutorialStepIsCompleted();
    void setTutToNextStep();
    void initializeCurrentTutorialStep();
    void restart();
    engine::Routine offerFunFightAgain();

    engine::Ref<engine::Object> arrowOnCapoInventory;
    engine::Ref<engine::Object> arrowSelectCapo;
    engine::Ref<engine::Object> arrowUpgradeCapo;
    engine::Ref<engine::Object> tutorialPanel;
};

/// Leads to the stored bullets when a task of the second chapter asks for bullets.
class EarnBulletsTutorial : public engine::Component {
public:
    /// Kept in the fight system's file.
    static inline int& earnBulletTutorialState = engine::state<int>();
    static int getEarnBulletTutorialStep();
    static void setEarnBulletTutorialStep(int step);

private:
    void update() override;
    void checkIfTutorialStepIsCompleted();
    void initializeCurrentTutorialStep();

    engine::Ref<engine::Object> arrowOnBulletInventory;
    engine::Ref<engine::Object> arrowEarnBullets;
};

} // namespace game
