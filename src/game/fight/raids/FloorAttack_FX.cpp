/*
 * Plays a raid's gang: figures arrive one after another, then push at random moments while a
 * countdown runs. InitAttack supplies time and headcount, start launches the arrival, and the
 * arrival launches the pushing. At zero the Despawn trigger begins the departure.
 */
#include "game/fight/raids/FloorAttack_FX.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/base/Numbers.h"
#include "engine/base/Random.h"
#include "engine/graphics/Text.h"

#include <fmt/format.h>

namespace game {
namespace {

constexpr float longestCountdown = 180;

} // namespace

ENGINE_COMPONENT(FloorAttack_FX);

void FloorAttack_FX::describe(engine::Binding<FloorAttack_FX>& bind) {
    ENGINE_BIND(enemyPrefab, enemies, timeText, attackerOffset, attackerDelay, animationDelay1, animationDelay2, Flee,
                SelfDestruct);
}

// Needed before the first update, because remainingAttackTime begins at 0, where update triggers
// the departure.
void FloorAttack_FX::InitAttack(float attackTime, int amountOfEnemies) {
    remainingAttackTime = attackTime;
    amountOfAttackers = amountOfEnemies;
}

void FloorAttack_FX::start() {
    run(SetEnemies());
}

void FloorAttack_FX::update() {
    remainingAttackTime = std::clamp(remainingAttackTime - engine::clock().unscaledDeltaTime(), 0.0f, longestCountdown);
    SetTimeText();
    if (remainingAttackTime <= 0) get<engine::Animator>().setTrigger("Despawn");
}

void FloorAttack_FX::SetTimeText() {
    // 65.25 seconds make 6525 hundredths and read 01:05:25: minutes, seconds, hundredths.
    const int hundredths = engine::toInt(remainingAttackTime * 100);
    timeText->setText(fmt::format("{:02}:{:02}:{:02}", hundredths / 6000, hundredths / 100 % 60, hundredths % 100));
}

engine::Routine FloorAttack_FX::SetEnemies() {
    co_await engine::realSeconds(0.5);
    for (int index = 0; index < amountOfAttackers; ++index) {
        engine::instantiate(enemyPrefab, enemies).setX(attackerOffset * static_cast<float>(index));
        co_await engine::realSeconds(attackerDelay);
    }
    co_await engine::realSeconds(1);
    run(PushEnemies());
}

engine::Routine FloorAttack_FX::PushEnemies() {
    // Ends with the countdown or when no figure is left. The count is read anew for each push, as
    // figures may have gone during the pause.
    while (remainingAttackTime > 0 && enemies->childCount() > 0) {
        enemies->child(engine::random().range(0, enemies->childCount())).get<engine::Animator>().setTrigger("Push");
        co_await engine::realSeconds(engine::random().range(animationDelay1, animationDelay2));
    }
}

engine::Routine FloorAttack_FX::Flee() {
    // Goes from last to first, so a figure that vanishes during the wait doesn't shift the places
    // of those still to be sent off.
    for (int index = enemies->childCount() - 1; index >= 0; --index) {
        enemies->child(index).get<engine::Animator>().setTrigger("Despawn");
        co_await engine::realSeconds(attackerDelay);
    }
}

} // namespace game
