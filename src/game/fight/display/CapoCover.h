#pragma once

#include "engine/core/Component.h"
#include "game/fight/fighters/Fighter.h"

namespace engine {
class Text;
}

namespace game {

class DynamicProgressBarController;

/// Sandbags in front of a fighter. They take every hit in full, until the clip of their collapse has removed them.
class CapoCover : public engine::Component {
public:
    static void describe(engine::Binding<CapoCover>& bind);

    void Init(double health);
    void TakeDamage(double damage, Fighter::DamageSource damageSource);
    void Die();
    void SelfDestruct() { object().destroy(); }
    double health() const { return HP; }

private:
    /// It is put up once it stands on the board.
    void start() override;
    void SetHP(double value);
    /// Shows what is left, and falls when nothing is.
    void UpdateAnimator();

    engine::Ref<DynamicProgressBarController> bar;
    engine::Ref<engine::Text> hpBarText;
    double HP = 0;
    double maxHP = 0;
};

} // namespace game
