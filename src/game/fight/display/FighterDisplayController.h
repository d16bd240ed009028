#pragma once

#include "engine/core/Component.h"
#include "game/fight/fighters/Fighter.h"
#include "game/fight/gear/GearAbility.h"

#include <deque>
#include <map>

namespace engine {
class Animator;
class Image;
class Text;
} // namespace engine

namespace game {

class CapoCover;
class DynamicProgressBarController;
class FightManager;
class FightsystemCamera;
class FightsystemFX;
class PopNumberQueue;

/// Draws one fighter on his slot: figure, bars, shots, numbers and the effects of abilities. The fighter owns the
/// values and tells it of each change. Every effect that it makes is a child of the slot.
class FighterDisplayController : public engine::Component {
public:
    using Target = engine::Ref<FighterDisplayController>;

    /// So many lines of one of the library's effects, each missing the chest by up to `spread`.
    struct Volley {
        std::string_view effectKey;
        float spread = 0;
        int lines = 1;
    };
    static constexpr std::string_view plainShotKey = "FX_SingleShot Variant";
    static constexpr Volley aimedShot{plainShotKey, 0.2f, 1};
    static constexpr Volley looseShot{plainShotKey, 0.5f, 1};
    static constexpr Volley shotgunShot{plainShotKey, 0.8f, 6};
    static constexpr Volley superShotgunShot{"FX_SingleShotShotgun Variant", 1.5f, 14};

    static void describe(engine::Binding<FighterDisplayController>& bind);
    static engine::Ref<FighterDisplayController> NewCapo(const Capo& capo, engine::Object& slot);

    /// The point between the figure's feet, which moves with his steps.
    engine::Object& stance() const { return *stanceObject; }
    /// Where shots at him end: on his cover, if he has one.
    engine::Vec2 aimPoint() const;
    bool isKnockedOut() const { return knockedOut; }

    // Bars and labels

    void activateFightState();
    /// Full health of that size, shown at once.
    void SetHealthValues(double health);
    /// Full health of that size, to which the bar catches up.
    void increaseMaxHealth(double newMaxHealth);
    void SetHealthBar(double health);
    void SetShieldBar(double shieldStrength);

    // The figure

    void StepForward();
    void StepBack();
    void Stun();
    void UnStun();
    void Die();
    void Revive(double healthAfterRevive);
    void AutoAttack(Target target);
    /// At whoever he last aimed at.
    void NewShot(const Volley& volley);

    // Numbers

    void TakeDamage(bool wasCritical, double damage, Fighter::DamageSource damageSource);
    void Dodge();
    void Heal(double health);

    // Abilities: FighterAbilityVisuals.cpp

    void activateSkillIcon();
    void Ability_Directed(Target target);
    void Ability_Throwable(engine::Object& targetSlot, bool isRemoteBomb);
    void Ability_BuffEffect(AbilityType type);
    void Ability_DebuffEffect(AbilityType type);
    void endBuffAbility(AbilityType type);
    /// Whichever ability gave the shield, and a taunt's shield too.
    void handleShieldEnding();
    void endDebuffAbility(AbilityType type);
    void EndAllAnimationsOnCapo();
    void ShowCrosshair(bool isFriendly);
    /// A cover that still stands is not renewed.
    void AddCover(double coverHealth);
    void TriggerRemoteBombEffect();
    void InstantiateGearAbility(GearAbility::GearAbilityType type, GearAbility::GearEffect effect);

    /// While it exists it takes every hit.
    engine::Ref<CapoCover> coverObject;

protected:
    void fill(const Capo& capo);
    /// What falls with him: his cover, and the stars of a stun.
    virtual void additionalDieActions();

private:
    /// The lasting effects on this fighter, by the ability whose end takes them away.
    using Recorded = std::map<AbilityType, engine::Ref<FightsystemFX>>;

    void update() override;

    engine::Object& slot() const { return *object().parent(); }
    /// Where his steps take him.
    float standingX() const { return stepsTaken * stepLength * facing; }
    void loadFigure();
    void refreshBar();
    /// Sets the trigger, and waits until that state's clip switches the child on or is cut short.
    engine::Routine actUntilCue(std::string trigger, std::string state, engine::Ref<engine::Object> cue);
    engine::Routine fire();

    engine::Routine fireAbility(Target target);
    engine::Routine throwAbility(engine::Ref<engine::Object> targetSlot, bool isRemoteBomb);
    void addVisuals(AbilityType type, const std::vector<std::string>& templates, Recorded& recorded);
    engine::Routine showGearAbilities();

    engine::Ref<engine::Object> stanceObject;
    engine::Ref<engine::Object> sprites;
    engine::Ref<engine::Object> personalGuiCanvas;
    engine::Ref<engine::Object> gravestone;
    engine::Ref<DynamicProgressBarController> healthBar;
    engine::Ref<engine::Image> hpBarFront;
    engine::Ref<engine::Text> hpLabel;
    engine::Ref<engine::Text> firepowerLabel;
    engine::Ref<engine::Image> abilityIcon;
    engine::Color enemyHealthColor;
    /// The fewest and the most steps forward.
    engine::Vec2 stepsLimit{0};
    float stepLength = 0;
    float chestHeight = 0;
    engine::Vec2 coverOffset{0};
    /// Seconds between two pop-ups of gear abilities.
    float poolDelay = 0;

    Capo capoData;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Object> muzzlePosition;
    engine::Ref<engine::Object> throwPosition;
    Target currentTarget;
    engine::Ref<PopNumberQueue> numbers;
    engine::Ref<FightManager> fightManager;
    engine::Ref<FightsystemCamera> fightCamera;
    double currentHealth = 0;
    double maxHealth = 0;
    double shield = 0;
    /// 1 when he looks to the right, -1 to the left.
    float facing = 1;
    float stepsTaken = 0;
    /// Seconds by which he is late with every shot, so that a side does not fire as one.
    float attackOffset = 0;
    bool knockedOut = false;

    Recorded buffAbilityFXComponents;
    Recorded debuffAbilityFXComponents;
    std::vector<engine::Ref<FightsystemFX>> remoteBombs;
    std::deque<std::pair<GearAbility::GearAbilityType, GearAbility::GearEffect>> gearAbilityPool;
    engine::RoutineHandle gearPopUps;
};

} // namespace game
