#pragma once

#include "game/fight/fighters/Fighter.h"

namespace game {

/// A member of the squad, or a plain enemy. It has no ability points of its own: the squad shares a pool.
class CapoFighter : public Fighter {
public:
    /// For a fighter from plain numbers, fill a `Capo` with them and give no display.
    explicit CapoFighter(const Capo& capo, engine::Ref<FighterDisplayController> display = nullptr);

    bool isCapoBoss() const override { return false; }
    /// Takes the pool's new total.
    void SetAbilityPoints(double value) override;
    double getAbilityPoints() const override { return 0; }
    void resetAbilityPoints() override {}

private:
    void addGearBonus();
};

} // namespace game
