/*
 * Turns the fighter's calls into bars, movement, shots and numbers. NewCapo builds the display and
 * fill connects it, which has to come before any other call. Steps and health are stored as
 * values: update moves the stance towards the steps taken, and refreshBar draws health and shield
 * together. Attacks run as routines that wait for a cue in the clip and then call NewShot, which
 * reads currentTarget. Die and Revive switch knockedOut, which blocks steps, numbers for hits and
 * new ability looks.
 */
#include "game/fight/display/FighterDisplayController.h"

#include "engine/animation/Animator.h"
#include "engine/base/Numbers.h"
#include "engine/base/Random.h"
#include "game/fight/FightManager.h"
#include "game/fight/FightSceneController.h"
#include "game/fight/display/CapoCover.h"
#include "game/fight/display/DynamicProgressBarController.h"
#include "game/fight/display/FightSystemLibrary.h"
#include "game/fight/display/FighterDisplayAnimationHelper.h"
#include "game/fight/display/FightsystemCamera.h"
#include "game/fight/display/PopNumberColors.h"
#include "game/fight/display/PopNumberQueue.h"
#include "game/fight/display/effects/FightsystemFX.h"
#include "game/fight/display/effects/FightsystemFX_Directed.h"
#include "game/foundation/Foundation.h"

namespace game {
namespace {

/// As long as the legs take for it.
constexpr float stepSeconds = 0.4f;

} // namespace

ENGINE_COMPONENT(FighterDisplayController);

void FighterDisplayController::describe(engine::Binding<FighterDisplayController>& bind) {
    ENGINE_BIND(stanceObject, sprites, personalGuiCanvas, gravestone, healthBar, hpBarFront, hpLabel, firepowerLabel,
                abilityIcon, enemyHealthColor, stepsLimit, stepLength, chestHeight, coverOffset, poolDelay);
}

// The slot becomes the parent, on which slot() and with it the place of each effect depend.
engine::Ref<FighterDisplayController> FighterDisplayController::NewCapo(const Capo& capo, engine::Object& slot) {
    auto& display = engine::instantiate(FightSceneController::GetFightSystemLibrary().defaultCapoPrefab, slot)
                        .get<FighterDisplayController>();
    display.fill(capo);
    return display;
}

// The order matters: loadFigure reads capoData and facing and supplies the animator that the
// reaction to hits uses. Health comes last, when the bar has its colour.
void FighterDisplayController::fill(const Capo& capo) {
    slot().setActive(true);
    capoData = capo;
    facing = capo.isCapoFriendly ? 1 : -1;
    attackOffset = engine::random().range(0.025f, 0.1f);
    fightManager = scripts<FightManager>();
    fightCamera = engine::findAny<FightsystemCamera>();
    loadFigure();

    numbers = get<PopNumberQueue>();
    // The flinch hangs on the queue's signal, not on TakeDamage, which merely queues the number.
    numbers->onHitShown.add(this, [this] { animator->setTrigger("TakeDamage"); });
    if (!capo.isCapoFriendly) hpBarFront->setColor(enemyHealthColor);
    firepowerLabel->setText(shortAmount(capo.firepower));
    SetHealthValues(capo.maxHealth);
}

void FighterDisplayController::loadFigure() {
    // Multiplies the present scale, so a second run would turn a left-facing figure round again.
    sprites->setScale(sprites->scale() * engine::Vec2{facing, 1});
    engine::Object& figure = engine::instantiate(capoData.figureTemplate(), sprites);
    figure.add<FighterDisplayAnimationHelper>();
    animator = figure.get<engine::Animator>();
    // Both children are places to shoot or throw from and also cues: a clip that switches one on
    // ends the wait in actUntilCue.
    muzzlePosition = figure.child("Muzzle");
    throwPosition = figure.child("StartTransform");

    const FightSystemLibrary& library = FightSceneController::GetFightSystemLibrary();
    const auto& weapon = library.lookOf(capoData.weapon.weaponType);
    animator->overrideClip("Capo_Idle", weapon.idleClip);
    animator->overrideClip("Capo_Attack", weapon.attackClip);
    // Without an active ability the clip and the icon stay as the prefab has them.
    if (const auto& ability = capoData.activeAbilityObject) {
        animator->overrideClip("Capo_Ability", library.lookOf(ability->activeAbilityType).clip);
        abilityIcon->setSprite(ability->abilitySprite());
    }
}

void FighterDisplayController::update() {
    // With a step length of 1 and a frame of 0.1 seconds the stance moves by 0.25, so one step
    // takes the full 0.4 seconds.
    const float stride = stepLength / stepSeconds * engine::clock().deltaTime();
    stanceObject->setX(engine::moveTowards(stanceObject->position().x, standingX(), stride));

    personalGuiCanvas->setActive(!knockedOut && !fightManager->IsFightForAnimation());
    personalGuiCanvas->setScale(fightCamera->guiScale());
}

engine::Vec2 FighterDisplayController::aimPoint() const {
    // Half the chest height, as the shot should end on the cover and not above it.
    if (coverObject) return coverObject->object().worldPosition() + engine::Vec2{0, chestHeight / 2};
    return stanceObject->worldPosition() + engine::Vec2{0, chestHeight};
}

void FighterDisplayController::activateFightState() {
    firepowerLabel->object().parent()->setActive(false);
}

// settle comes second because it jumps to the total that the first call has just worked out.
void FighterDisplayController::SetHealthValues(double health) {
    increaseMaxHealth(health);
    healthBar->settle();
}

void FighterDisplayController::increaseMaxHealth(double newMaxHealth) {
    // Must precede SetHealthBar, which clamps to it: going from 100 to 150 the other way round
    // would stop at 100.
    maxHealth = newMaxHealth;
    SetHealthBar(newMaxHealth);
}

void FighterDisplayController::SetHealthBar(double health) {
    currentHealth = std::clamp(health, 0.0, maxHealth);
    hpLabel->setText(shortAmount(currentHealth));
    refreshBar();
}

void FighterDisplayController::SetShieldBar(double shieldStrength) {
    shield = shieldStrength;
    refreshBar();
}

// With health 80 of 100, a shield of 10 keeps the scale at 100 and the bars at 0.8 and 0.9. A
// shield of 50 widens it to 130: health shows as about 0.62 and the shield fills the rest.
void FighterDisplayController::refreshBar() {
    // The scale grows with a shield that reaches past full health, which would else not show.
    healthBar->updateProgressBars(currentHealth, std::max(maxHealth, currentHealth + shield), shield);
}

// Only counts the step, within stepsLimit; update does the walking.
void FighterDisplayController::StepForward() {
    if (knockedOut || stepsTaken >= stepsLimit.y) return;
    animator->setTrigger("StepForward");
    ++stepsTaken;
}

void FighterDisplayController::StepBack() {
    if (knockedOut || stepsTaken <= stepsLimit.x) return;
    animator->setTrigger("StepBack");
    --stepsTaken;
}

void FighterDisplayController::Stun() {
    animator->setBool("IsStunned", true);
}

void FighterDisplayController::UnStun() {
    animator->setBool("IsStunned", false);
    // All stars go, whichever stun brought them.
    for (const auto& effect : slot().findAllInChildren<FightsystemFX>()) {
        if (effect->isStunStars()) effect->Despawn();
    }
    // These records point to stars that have just gone. Left in place, they could keep addVisuals
    // from showing the next stun.
    debuffAbilityFXComponents.erase(AbilityType::FlashGrenade);
    debuffAbilityFXComponents.erase(AbilityType::Bazooka);
}

void FighterDisplayController::Die() {
    // A second call while he is down does nothing. The flag is set first, so no new look can start
    // during the clean-up.
    if (std::exchange(knockedOut, true)) return;

    EndAllAnimationsOnCapo();
    animator->setBool("KnockedOut", true);
    // It rises where he fell, steps and all, as the figure fades.
    gravestone->setX(standingX());
    gravestone->setActive(true);
    additionalDieActions();
    playSound("fall");
}

void FighterDisplayController::additionalDieActions() {
    if (coverObject) coverObject->Die();
    // Clears IsStunned as well, so a later Revive does not bring him back stunned.
    UnStun();
}

void FighterDisplayController::Revive(double healthAfterRevive) {
    knockedOut = false;
    animator->setTrigger("Revive");
    animator->setBool("KnockedOut", false);
    gravestone->setActive(false);
    // Raised before the clamp in SetHealthBar. Revived with 50 of 100 he shows half a bar; with
    // 120 the maximum becomes 120 and the bar is full.
    maxHealth = std::max(maxHealth, healthAfterRevive);
    SetHealthBar(healthAfterRevive);
}

void FighterDisplayController::AutoAttack(Target target) {
    // Stored even when empty, which also stops shots that a clip asks for later.
    currentTarget = target;
    if (target) run(fire());
}

// Ends in either case, cue or clip cut short, so the caller's shot is not lost with the clip.
engine::Routine FighterDisplayController::actUntilCue(std::string trigger, std::string state,
                                                      engine::Ref<engine::Object> cue) {
    animator->setTrigger(trigger);
    // Gives the animator a frame to enter the state; otherwise isIn could be false at once and end
    // the wait too early.
    co_await engine::endOfFrame();
    // A trigger that was not taken up must not start the clip at some later time.
    animator->resetTrigger(trigger);
    co_await engine::until([&] { return cue->isActive() || !animator->isIn(state); });
}

// The target is not passed on: an AutoAttack that comes before the cue redirects this shot too.
engine::Routine FighterDisplayController::fire() {
    co_await engine::seconds(attackOffset);
    co_await actUntilCue("Attack", "Capo_Attack", muzzlePosition);

    const Weapon::WeaponType weapon = capoData.weapon.weaponType;
    NewShot(weapon == Weapon::WeaponType::Shotgun ? shotgunShot : aimedShot);
    if (!fightManager->IsFightForAnimation())
        playSound(FightSceneController::GetFightSystemLibrary().lookOf(weapon).sound);
}

void FighterDisplayController::NewShot(const Volley& volley) {
    const FightSystemLibrary& library = FightSceneController::GetFightSystemLibrary();
    // The target is tested before each line, as it may go while a volley of 6 or 14 is being
    // fired.
    for (int line = 0; line < volley.lines && currentTarget; ++line) {
        const auto shot = library.effectsList.InstantiateFX<FightsystemFX_Directed>(volley.effectKey, slot(),
                                                                                    muzzlePosition->worldPosition());
        if (!shot) return;
        shot->SetDefaultColor(library.shotColorOf(capoData.capoRarityType));
        shot->shoot(*this, *currentTarget, volley.spread);
    }
}

// Shows the hit but changes no health; that comes through SetHealthBar. A standing cover takes the
// whole hit, and no number appears for him. Being critical is shown for auto attacks only.
void FighterDisplayController::TakeDamage(bool wasCritical, double damage, Fighter::DamageSource damageSource) {
    using enum Fighter::DamageSource;
    if (knockedOut) return;
    if (coverObject) return coverObject->TakeDamage(damage, damageSource);

    const std::string amount = shortAmount(damage);
    if (damageSource == DamageOverTime)
        numbers->add(localize("FightBurn") + "\n" + amount, PopNumberColors::burn, true);
    else if (damageSource == AutoAttackDamage)
        numbers->add(wasCritical ? localize("FightCritical") + "\n" + amount : amount, PopNumberColors::shot, true);
    else
        numbers->add(amount, PopNumberColors::ability, true);
}

void FighterDisplayController::Dodge() {
    // The last argument is true for hits and false here and for healing.
    if (!knockedOut) numbers->add(localize("FightDodge"), PopNumberColors::ability, false);
}

void FighterDisplayController::Heal(double health) {
    FightSceneController::GetFightSystemLibrary().effectsList.InstantiateFX("Heal", slot(),
                                                                            stanceObject->worldPosition());
    numbers->add("+" + shortAmount(health), PopNumberColors::heal, false);
}

} // namespace game
