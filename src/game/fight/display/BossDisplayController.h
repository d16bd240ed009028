#pragma once

#include "game/fight/display/FighterDisplayController.h"

namespace game {

/// A fighter's display with a second bar, which fills until the boss fires his ability.
class BossDisplayController : public FighterDisplayController {
public:
    static void describe(engine::Binding<BossDisplayController>& bind);
    static engine::Ref<BossDisplayController> NewBoss(const Capo& capo, engine::Object& slot);

    void initializeAbilityPointsNeeded(int neededPoints);
    void addAbilityNewPoints(double pointsToAdd);
    /// He has fired.
    void resetPoints();

private:
    /// Only the bar of his points goes; a boss's cover and stun outlast him.
    void additionalDieActions() override;

    engine::Ref<DynamicProgressBarController> abilityBar;
    engine::Ref<engine::Image> abilityBadge;
    void setCurrentAbilityPoints(double points);

    double currentAbilityPoints = 0;
    int neededAbilityPoints = 0;
};

} // namespace game
