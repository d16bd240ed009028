/*
 * Keeps the health of a fighter's cover and shows it as a bar, a text and an animation. Damage
 * lowers the health first and then queues a number for it. At 0 the collapse is triggered, and the
 * object goes only when SelfDestruct is called, which is bound by name for that purpose.
 */
#include "game/fight/display/CapoCover.h"

#include "engine/animation/Animator.h"
#include "game/fight/display/DynamicProgressBarController.h"
#include "game/fight/display/PopNumberColors.h"
#include "game/fight/display/PopNumberQueue.h"
#include "game/foundation/Foundation.h"

namespace game {

ENGINE_COMPONENT(CapoCover);

void CapoCover::describe(engine::Binding<CapoCover>& bind) {
    ENGINE_BIND(bar, hpBarText, SelfDestruct);
}

void CapoCover::Init(double health) {
    // The shake follows the queue showing a number, not the moment the damage is taken.
    get<PopNumberQueue>().onHitShown.add(this, [this] { get<engine::Animator>().setTrigger("TakeDamage"); });
    // Must be set before SetHP, which measures the remaining share against it.
    maxHP = health;
    SetHP(health);
    bar->settle();
}

void CapoCover::start() {
    get<engine::Animator>().setTrigger("Spawn");
}

void CapoCover::SetHP(double value) {
    HP = std::max(value, 0.0);
    UpdateAnimator();
}

void CapoCover::UpdateAnimator() {
    bar->updateProgressBar(HP, maxHP);
    hpBarText->setText(shortAmount(HP));
    const double share = maxHP > 0 ? std::min(HP / maxHP, 1.0) : 0;
    get<engine::Animator>().setFloat("HP", static_cast<float>(share));
    // The exact comparison works because SetHP clamps at 0.
    if (HP == 0) Die();
}

void CapoCover::TakeDamage(double damage, Fighter::DamageSource damageSource) {
    SetHP(HP - damage);

    auto& numbers = get<PopNumberQueue>();
    // The number shows the whole hit, even beyond what was left: 150 damage on 100 health shows
    // 150.
    const std::string amount = shortAmount(damage);
    if (damageSource == Fighter::DamageSource::GearAbility)
        numbers.add(localize("FightCriticalOnCover") + "\n" + amount, PopNumberColors::gearOnCover, true);
    else if (damageSource == Fighter::DamageSource::AutoAttackDamage)
        numbers.add(amount, PopNumberColors::shot, true);
    else
        numbers.add(amount, PopNumberColors::abilityOnCover, true);
}

void CapoCover::Die() {
    get<engine::Animator>().setTrigger("Die");
}

} // namespace game
