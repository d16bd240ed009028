#pragma once

#include "engine/core/Component.h"

namespace engine {
class Text;
}

namespace game {

/// The gang of a raid, pushing people about under a countdown. It runs on real time, and leaves when that is up.
class FloorAttack_FX : public engine::Component {
public:
    static void describe(engine::Binding<FloorAttack_FX>& bind);

    void InitAttack(float attackTime, int amountOfEnemies);
    /// These two are called by its clip.
    engine::Routine Flee();
    void SelfDestruct() { object().destroy(); }

    /// Seconds, three minutes at most.
    float remainingAttackTime = 0;

private:
    void start() override;
    void update() override;
    /// The gang arrives one by one, and then pushes.
    engine::Routine SetEnemies();
    engine::Routine PushEnemies();
    void SetTimeText();

    std::string enemyPrefab;
    engine::Ref<engine::Object> enemies;
    engine::Ref<engine::Text> timeText;
    /// The way and the seconds from one figure to the next.
    float attackerOffset = 0;
    float attackerDelay = 0;
    /// The shortest and the longest pause between two pushes.
    float animationDelay1 = 0.2f;
    float animationDelay2 = 3;

    int amountOfAttackers = 1;
};

} // namespace game
