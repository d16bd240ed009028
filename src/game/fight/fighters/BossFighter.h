#pragma once

#include "game/fight/fighters/Fighter.h"

namespace game {

class BossDisplayController;

/// An enemy who collects ability points of his own, and fires his ability when he has enough.
class BossFighter : public Fighter {
public:
    explicit BossFighter(const Capo& capo, engine::Ref<FighterDisplayController> display = nullptr);

    bool isCapoBoss() const override { return true; }
    /// Adds to the points collected.
    void SetAbilityPoints(double value) override;
    double getAbilityPoints() const override { return collectedAbilityPoints; }
    void resetAbilityPoints() override;

private:
    engine::Ref<BossDisplayController> bossDisplay() const;

    double collectedAbilityPoints = 0;
};

} // namespace game
