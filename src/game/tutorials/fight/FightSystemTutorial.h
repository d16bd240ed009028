#pragma once

#include "engine/base/State.h"
#include "engine/core/Component.h"

namespace game {

/// The first fight: an arrow at the capo to choose, one at the start button, and, once the squad has enough points
/// for an ability, the fight stands still with the ability's button lit until the player fires it.
class FightSystemTutorial : public engine::Component {
public:
    /// Kept in the fight system's file.
    static inline int& fightTutorialState = engine::state<int>();
    static void describe(engine::Binding<FightSystemTutorial>& bind);

    static constexpr double costOfFirstAbility = 30;
    static constexpr int finished = 4;

    static int getTutorialStep();
    static void setTutorialStep(int step);

private:
    void start() override;
    void update() override;

    void checkIfTutorialStepIsCompleted();
    void setTutToNextStep();
    void moveTo(int step);
    void initializeCurrentTutorialStep();
    bool firstAbilityIsReady();
    void holdForFirstAbility();
    void releaseFirstAbility();

    engine::Ref<engine::Object> selectCapoTutArrow;
    engine::Ref<engine::Object> startFightTutArrow;
    engine::Ref<engine::Object> darkImage;
    engine::Ref<engine::Object> abilityButton;
    engine::Ref<engine::Object> instantiatedTutArrow;
    bool canvasCompoentInstantiated = false;
};

} // namespace game
