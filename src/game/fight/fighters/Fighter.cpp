/*
 * Carries a fighter's state through a fight and tells his display what to show. A hit meets cover,
 * armor, shield and health in that order, and `fall` settles what happens when no health is left.
 * Burns and bombs go through the same `TakeDamage`, lifesteal and healing over time through the
 * same `HealCapo`. Effects sit in two lists until they are ended; one that also changed a stat has
 * to give it back at its end.
 */
#include "game/fight/fighters/Fighter.h"

#include "game/fight/display/FighterDisplayController.h"
#include "game/fight/fighters/DamageCalculator.h"
#include "game/fight/rules/FightBoard.h"

namespace game {
namespace {

using Display = FighterDisplayController;

constexpr double killed = -1;

} // namespace

Fighter::Fighter(const Capo& capo, engine::Ref<FighterDisplayController> display)
    : capoName(capo.fullName), look(capo.look), currentHealth(capo.maxHealth), maxHealth(capo.maxHealth),
      firepower(capo.firepower), dodgeChance(capo.dodgeChance), critChance(capo.critChance), armor(capo.armor),
      abilityPointGeneration(capo.abilityPointGeneration), passiveAbility(capo.passiveAbility),
      isCapoFriendly(capo.isCapoFriendly), capoRarityType(capo.capoRarityType), equipedGearCards(capo.gearCards),
      display(display) {
    // The fighter gets an ability object of his own, and gear bonuses are applied to that one.
    if (capo.activeAbilityObject) activeAbility.emplace(*capo.activeAbilityObject);
}

void Fighter::startFight(FightBoard& joinedBoard) {
    board = joinedBoard;
    show(&Display::SetHealthValues, maxHealth);
    show(&Display::activateFightState);
}

void Fighter::capoMoveForwards() const {
    show(&Display::StepForward);
}

void Fighter::capoMoveBackwards() const {
    show(&Display::StepBack);
}

void Fighter::triggerGearAbility(GearAbility::GearAbilityType type, GearAbility::GearEffect effect) const {
    show(&Display::InstantiateGearAbility, type, effect);
}

double Fighter::GetDamageDealt(double damage) const {
    // With 20 armor a hit of 50 is worth 40. The factor is bounded, so 80 armor still lets 25
    // through, and -70 raises the hit to no more than 75.
    return DamageCalculator::CalculateDamage(armor, damage);
}

void Fighter::TakeDamage(double damage, bool wasCritical, DamageSource damageSource) {
    // A cover takes the whole hit, before the fighter's armor is counted. It belongs to the
    // display, so a fighter without a display has none.
    if (display && display->coverObject) {
        display->TakeDamage(wasCritical, damage, damageSource);
        return;
    }
    const double dealt = GetDamageDealt(damage);
    // Armor leaves at least half of any hit, so 0 here means that the hit came in as 0, which is a
    // dodge.
    if (dealt == 0) {
        show(&Display::Dodge);
        return;
    }

    if (shield > 0) {
        absorbWithShield(dealt, wasCritical, damageSource);
    } else {
        currentHealth = std::max(currentHealth - dealt, 0.0);
        showHit(dealt, wasCritical, damageSource);
    }
    // A fighter whom a last stand left at 0 comes here again with his next hit, and dies unless he
    // has been given another.
    if (currentHealth <= 0) fall(damageSource);
}

void Fighter::absorbWithShield(double damage, bool wasCritical, DamageSource source) {
    // The damage has already been through armor. With a shield of 30 and a hit of 50 the shield
    // goes to -20; the exchange adds that to the health and sets the shield to 0. While some
    // shield remains, only its bar changes and no hit is shown.
    shield -= damage;
    if (shield <= 0) {
        currentHealth += std::exchange(shield, 0);
        showHit(damage, wasCritical, source);
        show(&Display::endBuffAbility, AbilityType::SelfShield);
    }
    show(&Display::SetShieldBar, shield);
}

void Fighter::showHit(double damage, bool wasCritical, DamageSource source) const {
    show(&Display::SetHealthBar, currentHealth);
    show(&Display::TakeDamage, wasCritical, damage, source);
}

void Fighter::fall(DamageSource source) {
    if (HasBuffOfType(BuffType::LastStand)) {
        currentHealth = 0;
        // Spends every last stand in the list at once, so two of them save him no more often than
        // one.
        EndBuff(BuffType::LastStand);
        return;
    }
    currentHealth = killed;
    show(&Display::Die);

    // The round sees its own kills, and those who aim at a burn's victim find out with their next shot.
    const bool byAbility = source == DamageSource::CapoAbility || source == DamageSource::GearAbility;
    // The board is known only from `startFight` on; before that a kill is not reported.
    if (byAbility && board) board->addCapoKilledFromAbility(*this);
}

void Fighter::HealCapo(double healthToHeal) {
    // Healing does not bring back the killed, which is left to `Revive`, but it does lift a
    // fighter from the 0 of a last stand.
    if (!isAlive()) return;
    currentHealth = std::min(maxHealth, currentHealth + healthToHeal);
    show(&Display::SetHealthBar, currentHealth);
    // Gets the full amount even if the maximum cut it: healing 25 at 90 of 100 gives 100 and
    // passes on 25.
    show(&Display::Heal, healthToHeal);
}

void Fighter::Revive(double health) {
    currentHealth = health;
    show(&Display::Revive, health);
}

void Fighter::setShield(double shieldAmount) {
    shield += shieldAmount;
    show(&Display::SetShieldBar, shield);
}

void Fighter::SetCover(double coverHealth) {
    show(&Display::AddCover, coverHealth);
}

void Fighter::increaseHealth(double value) {
    // Both rise by the same amount, so a wounded fighter at 40 of 100 who gains 20 stands at 60 of
    // 120.
    currentHealth += value;
    maxHealth += value;
    show(&Display::increaseMaxHealth, maxHealth);
}

void Fighter::decreaseArmor(double value, AbilityType abilityType) {
    armor -= value;
    if (abilityType == AbilityType::DamageReduction) show(&Display::endBuffAbility, AbilityType::DamageReduction);
}

void Fighter::decreaseFirepower(double value) {
    // A buff may take back more than it gave, and a shot below zero would heal its target.
    firepower = std::max(firepower - value, 0.0);
    show(&Display::endBuffAbility, AbilityType::FirepowerBuff);
}

void Fighter::AddBuffEffect(BuffType type, double effectPower) {
    // The inner braces fill the `FightEffect` base.
    buffEffects.push_back({{effectPower}, type});
}

void Fighter::AddDebuffEffect(DebuffType type, double effectPower, Fighter& applier) {
    debuffEffects.push_back({{effectPower}, type, applier});
}

const BuffEffect* Fighter::GetBuffEffectOfType(BuffType type) const {
    // New effects go to the end of the list, so the first match is the oldest. The pointer leads
    // into the vector and must not be used once effects have been added or removed.
    const auto found = std::ranges::find(buffEffects, type, &BuffEffect::buffEffectType);
    return found == buffEffects.end() ? nullptr : &*found;
}

const DebuffEffect* Fighter::GetDebuffEffectOfType(DebuffType type) const {
    const auto found = std::ranges::find(debuffEffects, type, &DebuffEffect::debuffEffectType);
    return found == debuffEffects.end() ? nullptr : &*found;
}

void Fighter::EndBuff(BuffType type) {
    std::erase_if(buffEffects, [type](const BuffEffect& buff) { return buff.buffEffectType == type; });
}

void Fighter::EndDebuff(DebuffType type) {
    std::erase_if(debuffEffects, [type](const DebuffEffect& debuff) { return debuff.debuffEffectType == type; });
}

void Fighter::BurnCapo(bool capoIsBurning, ActiveAbility& activeAbility, double capoFirepower, Fighter& fighter) {
    if (!capoIsBurning) {
        EndDebuff(DebuffType::Burn);
        show(&Display::endDebuffAbility, activeAbility.activeAbilityType);
        return;
    }
    // The burn's damage is worked out here once; a later change to the applier's firepower does
    // not alter it.
    AddDebuffEffect(DebuffType::Burn, activeAbility.GetEffectDamage(capoFirepower), fighter);
    show(&Display::Ability_DebuffEffect, activeAbility.activeAbilityType);
}

void Fighter::BurnCapoForDamage() {
    // Of several burns only the oldest does harm, and armor and shield count against it as against
    // any other hit.
    if (const DebuffEffect* burn = GetDebuffEffectOfType(DebuffType::Burn))
        TakeDamage(burn->effectPower, false, DamageSource::DamageOverTime);
}

void Fighter::stunCapoFighter(AbilityType stunAbility, Fighter& applier) {
    // A stun needs no power: being in the list is enough for `capoCanAttack` to refuse.
    AddDebuffEffect(DebuffType::Stun, 0, applier);
    show(&Display::Stun);
    show(&Display::Ability_DebuffEffect, stunAbility);
}

void Fighter::endStunCapoFighter() {
    EndDebuff(DebuffType::Stun);
    show(&Display::UnStun);
}

void Fighter::TaggedByRemoteBomb(double damage, Fighter& applier) {
    AddDebuffEffect(DebuffType::RemoteBombTagged, damage, applier);
}

void Fighter::DamagedByRemoteBomb() {
    const DebuffEffect* tag = GetDebuffEffectOfType(DebuffType::RemoteBombTagged);
    if (!tag) return;

    TakeDamage(tag->effectPower, false, DamageSource::CapoAbility);
    // The bomb's effect is triggered on the display of the fighter who placed the tag, not on the
    // victim's.
    if (tag->capoUsedDebuff) tag->capoUsedDebuff->show(&Display::TriggerRemoteBombEffect);
    // Comes last, because it erases the entry that `tag` points to.
    EndDebuff(DebuffType::RemoteBombTagged);
}

void Fighter::startBeingTaunted(Fighter& taunter) {
    AddDebuffEffect(DebuffType::Taunted, 0, taunter);
}

void Fighter::endBeingTauntedAnimation() {
    EndDebuff(DebuffType::Taunted);
    show(&Display::endDebuffAbility, AbilityType::Taunt);
}

void Fighter::endTauntingAnimation() const {
    show(&Display::endBuffAbility, AbilityType::Taunt);
}

void Fighter::setReflectionActivationState(bool isReflecting) {
    if (isReflecting) return AddBuffEffect(BuffType::ReflectDamage);

    EndBuff(BuffType::ReflectDamage);
    show(&Display::endBuffAbility, AbilityType::DamageReflection);
}

void Fighter::IncreasingDamageTaken(double armorLost, Fighter& applier) {
    AddDebuffEffect(DebuffType::IncreasedDamage, armorLost, applier);
    // Armor may go below zero: 10 less 30 is -20, and a hit of 50 that was worth 45 is then worth
    // 60. The list keeps the amount so that the end can return it.
    armor -= armorLost;
}

void Fighter::EndIncreasedDamageDebuff() {
    const DebuffEffect* debuff = GetDebuffEffectOfType(DebuffType::IncreasedDamage);
    // After a cleanse there is no entry left, and so no armor is given back.
    if (!debuff) return;

    // Read before `EndDebuff` erases the entry.
    armor += debuff->effectPower;
    EndDebuff(DebuffType::IncreasedDamage);
    show(&Display::endDebuffAbility, AbilityType::IncreaseDamageTaken);
}

void Fighter::ActivateOverTimeHealing(double healthPerRound) {
    AddBuffEffect(BuffType::HealOverTime, healthPerRound);
    // The first portion heals at once; `HealCapoOverTime` gives the later ones.
    HealCapo(healthPerRound);
}

void Fighter::HealCapoOverTime() {
    if (const BuffEffect* healing = GetBuffEffectOfType(BuffType::HealOverTime)) HealCapo(healing->effectPower);
}

void Fighter::SetLifesteal(double lifestealShare) {
    AddBuffEffect(BuffType::Lifesteal, lifestealShare);
}

void Fighter::LifestealForDamage(double damageDealt) {
    // The power is a fraction, not a percentage: 0.25 of 40 damage dealt heals 10.
    if (const BuffEffect* share = GetBuffEffectOfType(BuffType::Lifesteal)) HealCapo(share->effectPower * damageDealt);
}

void Fighter::EndLifestealBuff() {
    show(&Display::endBuffAbility, AbilityType::Lifesteal);
    EndBuff(BuffType::Lifesteal);
}

} // namespace game
