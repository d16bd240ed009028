#pragma once

#include "game/capos/collection/Capo.h"
#include "game/fight/fighters/FightEffect.h"
#include "game/fight/gear/GearAbility.h"

#include <functional>

namespace game {

class FightBoard;
class FighterDisplayController;

/// One combatant of one fight, with everything that the fight changes; the capo it was made from stays as it is.
/// Its slot owns it. It tells its display of each change, and fights just the same without one.
///
/// A fighter is alive at 0 health or more, and killed at exactly -1. Only a last stand leaves it at 0.
class Fighter : public engine::Mortal {
public:
    enum class DamageSource { AutoAttackDamage, CapoAbility, GearAbility, DamageOverTime };

    virtual ~Fighter() = default;

    virtual bool isCapoBoss() const = 0;
    virtual void SetAbilityPoints(double value) = 0;
    virtual double getAbilityPoints() const = 0;
    virtual void resetAbilityPoints() = 0;
    engine::Ref<FighterDisplayController> getFighterDisplayController() const { return display; }

    /// Calls that method of the display, if there is one.
    template <class Method, class... Arguments>
    void show(Method method, Arguments&&... arguments) const {
        if (display) std::invoke(method, display.get(), std::forward<Arguments>(arguments)...);
    }

    void startFight(FightBoard& joinedBoard);
    void capoMoveForwards() const;
    void capoMoveBackwards() const;
    void triggerGearAbility(GearAbility::GearAbilityType type, GearAbility::GearEffect effect) const;

    // Damage and healing

    bool isAlive() const { return currentHealth >= 0; }
    bool capoCanAttack() const { return currentHealth > 0 && !HasDebuffOfType(DebuffType::Stun); }
    /// What a hit of that size is worth against this fighter's armor.
    double GetDamageDealt(double damage) const;
    /// A dodged attack arrives with no damage.
    void TakeDamage(double damage, bool wasCritical, DamageSource damageSource);
    void HealCapo(double healthToHeal);
    void Revive(double health);
    /// Adds to the shield that is there.
    void setShield(double shieldAmount);
    void SetCover(double coverHealth);

    // Stats. None of them is bounded, except that firepower never falls below zero.

    void increaseHealth(double value);
    void increaseArmor(double value) { armor += value; }
    /// Ends the look of the damage reduction when that is what took the armor back.
    void decreaseArmor(double value, AbilityType abilityType);
    void increaseFirepower(double value) { firepower += value; }
    void decreaseFirepower(double value);
    void increaseCritChance(double value) { critChance += value; }
    void increaseDodgeChance(double value) { dodgeChance += value; }
    void increaseAbilityPowerGeneration(double value) { abilityPointGeneration += value; }
    double getShield() const { return shield; }

    // Running effects. `Get` gives the oldest of a type, or null; `End` removes all of the type.

    void AddBuffEffect(BuffType type, double effectPower = 0);
    void AddDebuffEffect(DebuffType type, double effectPower, Fighter& applier);
    const BuffEffect* GetBuffEffectOfType(BuffType type) const;
    const DebuffEffect* GetDebuffEffectOfType(DebuffType type) const;
    bool HasBuffOfType(BuffType type) const { return GetBuffEffectOfType(type) != nullptr; }
    bool HasDebuffOfType(DebuffType type) const { return GetDebuffEffectOfType(type) != nullptr; }
    void EndBuff(BuffType type);
    void EndDebuff(DebuffType type);
    /// Undoes nothing else: armor that a debuff has lowered stays low.
    void CleanseAllDebuffs() { debuffEffects.clear(); }

    /// Sets the fighter alight with what the ability burns for that firepower, or puts every burn on him out.
    void BurnCapo(bool capoIsBurning, ActiveAbility& activeAbility, double capoFirepower, Fighter& fighter);
    void BurnCapoForDamage();
    void stunCapoFighter(AbilityType stunAbility, Fighter& applier);
    void endStunCapoFighter();
    void TaggedByRemoteBomb(double damage, Fighter& applier);
    void DamagedByRemoteBomb();
    /// The caller turns the fighter's slot towards the taunter.
    void startBeingTaunted(Fighter& taunter);
    void endBeingTauntedAnimation();
    void endTauntingAnimation() const;
    void setReflectionActivationState(bool isReflecting);
    void IncreasingDamageTaken(double armorLost, Fighter& applier);
    void EndIncreasedDamageDebuff();
    void ActivateOverTimeHealing(double healthPerRound);
    void HealCapoOverTime();
    void SetLifesteal(double lifestealShare);
    void LifestealForDamage(double damageDealt);
    void EndLifestealBuff();

    /// Also its identity: owned capos have distinct names, and plain enemies carry their slot's number.
    std::string capoName;
    /// The person below "people/".
    std::string look;
    double currentHealth = 0;
    double maxHealth = 0;
    double firepower = 0;
    /// The two chances are percentages.
    double dodgeChance = 0;
    double critChance = 0;
    int level = 0;
    double armor = 0;
    double shield = 0;
    double abilityPointGeneration = 0;
    std::vector<DebuffEffect> debuffEffects;
    std::vector<BuffEffect> buffEffects;
    std::optional<ActiveAbility> activeAbility;
    std::optional<PassiveAbility> passiveAbility;
    bool isCapoFriendly = false;
    Capo::CapoRarityType capoRarityType = Capo::CapoRarityType::Rare;
    std::vector<std::shared_ptr<GearCard>> equipedGearCards;

protected:
    Fighter(const Capo& capo, engine::Ref<FighterDisplayController> display);

private:
    void absorbWithShield(double damage, bool wasCritical, DamageSource source);
    void showHit(double damage, bool wasCritical, DamageSource source) const;
    void fall(DamageSource source);

    engine::Ref<FighterDisplayController> display;
    engine::Ref<FightBoard> board;
};

using FighterPtr = std::shared_ptr<Fighter>;

} // namespace game
