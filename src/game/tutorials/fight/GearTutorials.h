#pragma once

#include "engine/base/State.h"
#include "engine/core/Component.h"

namespace game {

/// Once the first gear card is owned: the capo inventory, a capo, his gear page, the first slot and the card to put
/// on it. Finished at 7.
class GearTutorial : public engine::Component {
public:
    /// Kept in the fight system's file.
    static inline int& gearTutorialState = engine::state<int>();
    static constexpr int finished = 7;

    static int getGearTutorialStep();
    static void setGearTutorialStep(int step);

private:
    void update() override;
    static bool isStepDone(int step);
    void checkIfTutorialStepIsCompleted();
    void setTutToNextStep();
    void goBackTo(int step);
    void initializeCurrentTutorialStep();
    /// The arrow of a step from 2 on.
    engine::Ref<engine::Object>& arrowOf(int step);
    void removeArrowOf(int step);

    engine::Ref<engine::Object> arrowOnCapoInventory;
    engine::Ref<engine::Object> arrowSelectCapo;
    engine::Ref<engine::Object> arrowOpenGearsSelectionPanel;
    engine::Ref<engine::Object> arrowOpenGearInventory;
    engine::Ref<engine::Object> arrowSelectGearFromInventory;
};

/// From the third chapter, with the cash for it: the gear button, the first pack and its purchase for New York cash.
/// The first pack holds the starter cards. Finished at 3.
class OpenCardPackTutorial : public engine::Component {
public:
    /// Kept in the fight system's file.
    static inline int& openGearCardPackTutorialState = engine::state<int>();
    static void describe(engine::Binding<OpenCardPackTutorial>& bind);

    static constexpr double CostToUnlockFirstCardPack = 1e21;
    static constexpr int ChapterWhenPanelIsAvailable = 2;
    static constexpr int finished = 3;

    static int getOpenCardPackTutorialStep();
    /// The card-pack step, whatever its name says.
    static void setOpenSafeTutorialStep(int step);

private:
    void update() override;
    void checkIfTutorialStepIsCompleted();
    void initializeCurrentTutorialStep();
    void backToStart();
    void pointAtEmptyCollection();
    void keepArrow(const engine::Ref<engine::Object>& arrow);

    engine::Ref<engine::Object> gearInventoryTutArrowParent;
    engine::Ref<engine::Object> arrowOnGearInventory;
    engine::Ref<engine::Object> arrowOnCardPack;
    engine::Ref<engine::Object> arrowOnBuyPack;
    /// The step's set-up waits for the save.
    bool stepSetUp = false;
};

/// From the third chapter, while no rare safe waits: the exchange of New York cash for bullets. Finished at 4.
class CashToBulletTutorial : public engine::Component {
public:
    /// Kept in the fight system's file.
    static inline int& bulletToCashConversionStep = engine::state<int>();
    static void describe(engine::Binding<CashToBulletTutorial>& bind);

    static constexpr double CostOfFirstConversion = 17400;
    static constexpr int ChapterWhenPanelIsAvailable = 2;
    static constexpr int finished = 4;

    static int GetTutStep();
    static void SetTutStep(int step);

private:
    void update() override;
    void checkIfTutorialStepIsCompleted();
    void setTutToNextStep();
    void initializeCurrentTutorialStep();

    engine::Ref<engine::Object> bulletsPanelTutArrow;
    engine::Ref<engine::Object> arrowConvertCash;
    double timer = 1;
};

} // namespace game
