// The half of FighterDisplayController that shows abilities.

#include "engine/animation/Animator.h"
#include "game/fight/FightSceneController.h"
#include "game/fight/display/CapoCover.h"
#include "game/fight/display/FightSystemLibrary.h"
#include "game/fight/display/FighterDisplayController.h"
#include "game/fight/display/effects/FX_GearAbility.h"
#include "game/fight/display/effects/FightsystemFX_Grenade.h"
#include "game/foundation/Foundation.h"

namespace game {
namespace {

// A fired ability misses the chest by up to this much, little more than an aimed shot.
constexpr float abilitySpread = 0.25f;

const FightSystemLibrary::AbilityLook& lookOf(AbilityType type) {
    return FightSceneController::GetFightSystemLibrary().lookOf(type);
}

// Needs a capo with an active ability; loadFigure is where one without is provided for.
const FightSystemLibrary::AbilityLook& abilityLookOf(const Capo& capo) {
    return lookOf(capo.activeAbilityObject.value().activeAbilityType);
}

const FX_Dictionary& sharedEffects() {
    return FightSceneController::GetFightSystemLibrary().effectsList;
}

// Empties the reference before the effect goes, so a second call does nothing and addVisuals finds
// the place free for a new look.
void despawn(engine::Ref<FightsystemFX>& effect) {
    if (effect) std::exchange(effect, nullptr)->Despawn();
}

} // namespace

void FighterDisplayController::activateSkillIcon() {
    abilityIcon->get<engine::Animator>().setTrigger("DisplayAbilityIcon");
    playSound(abilityLookOf(capoData).sound);
}

// The shotgun ability does not wait for a cue: its 14 lines leave at once, and the target must be
// set before NewShot reads it. Other types wait for the clip in fireAbility.
void FighterDisplayController::Ability_Directed(Target target) {
    if (capoData.activeAbilityObject.value().activeAbilityType != AbilityType::ShotgunShot) {
        run(fireAbility(target));
        return;
    }
    animator->setTrigger("Ability");
    currentTarget = target;
    NewShot(superShotgunShot);
}

engine::Routine FighterDisplayController::fireAbility(Target target) {
    co_await actUntilCue("Ability", "Capo_Ability", muzzlePosition);
    // Set after the wait, since an AutoAttack in the meantime may have put another target here.
    currentTarget = target;
    for (const std::string& effectKey : abilityLookOf(capoData).abilityAssets)
        NewShot({effectKey, abilitySpread});
}

void FighterDisplayController::Ability_Throwable(engine::Object& targetSlot, bool isRemoteBomb) {
    run(throwAbility(targetSlot, isRemoteBomb));
}

// The parameters are values, not references, because the coroutine outlives the call that started
// it.
engine::Routine FighterDisplayController::throwAbility(engine::Ref<engine::Object> targetSlot, bool isRemoteBomb) {
    // It has been paid for, so it flies even if the thrower falls first.
    co_await actUntilCue("Ability", "Capo_Ability", throwPosition);
    for (const std::string& address : abilityLookOf(capoData).abilityAssets) {
        auto& grenade = engine::instantiate(address, slot()).get<FightsystemFX_Grenade>();
        grenade.SetTarget(*targetSlot, *throwPosition);
        // Kept until TriggerRemoteBombEffect takes them away; other grenades are left to
        // themselves.
        if (isRemoteBomb) remoteBombs.emplace_back(grenade);
    }
    // A trigger that came during the wait would have missed these bombs, so a thrower who is down
    // by now lets them go here.
    if (knockedOut) TriggerRemoteBombEffect();
}

void FighterDisplayController::TriggerRemoteBombEffect() {
    std::ranges::for_each(remoteBombs, despawn);
    remoteBombs.clear();
}

// Buffs and debuffs are recorded apart, so one ability type can have a look of each kind running,
// and each ends by itself.
void FighterDisplayController::Ability_BuffEffect(AbilityType type) {
    addVisuals(type, lookOf(type).abilityAssets, buffAbilityFXComponents);
}

void FighterDisplayController::Ability_DebuffEffect(AbilityType type) {
    addVisuals(type, lookOf(type).debuffAbilityAssets, debuffAbilityFXComponents);
}

// Given a taunt with templates A and B, A is recorded under Taunt and B under SelfShield, so the
// end of the shield takes B away while A stays until the taunt ends.
void FighterDisplayController::addVisuals(AbilityType type, const std::vector<std::string>& templates,
                                          Recorded& recorded) {
    if (knockedOut) return;
    animator->setTrigger("Ability");

    for (const std::string& address : templates) {
        // What a taunt brings after its first effect is its shield, which lasts as a shield does.
        const bool isTauntShield = type == AbilityType::Taunt && address != templates.front();
        // A look that already runs stays: the stars of a stun renewed would otherwise stand him up as they go.
        auto& running = recorded[isTauntShield ? AbilityType::SelfShield : type];
        if (!running) running = engine::instantiate(address, slot()).get<FightsystemFX>();
    }
}

// A shield may be recorded under more than one type, so its end has a path of its own. For other
// types a missing record becomes an empty reference, which despawn ignores.
void FighterDisplayController::endBuffAbility(AbilityType type) {
    if (type == AbilityType::SelfShield) return handleShieldEnding();
    despawn(buffAbilityFXComponents[type]);
}

void FighterDisplayController::handleShieldEnding() {
    shield = 0;
    despawn(buffAbilityFXComponents[AbilityType::SelfShield]);
    despawn(buffAbilityFXComponents[AbilityType::ShieldTriple]);
}

void FighterDisplayController::endDebuffAbility(AbilityType type) {
    despawn(debuffAbilityFXComponents[type]);
}

void FighterDisplayController::EndAllAnimationsOnCapo() {
    for (Recorded* recorded : {&buffAbilityFXComponents, &debuffAbilityFXComponents}) {
        // Only the references are emptied. The entries stay, so the map does not change while it
        // is walked through.
        for (auto& [type, effect] : *recorded)
            despawn(effect);
    }
}

void FighterDisplayController::ShowCrosshair(bool isFriendly) {
    sharedEffects().InstantiateFX(isFriendly ? "CrosshairFriendly" : "CrosshairEnemy", slot(),
                                  stanceObject->worldPosition());
}

void FighterDisplayController::AddCover(double coverHealth) {
    if (coverObject) return;
    // The offset is mirrored by facing: {1, 0.5} becomes {-1, 0.5} for one who looks left. It
    // counts from the slot, so the cover does not move with his steps.
    const engine::Vec2 place = slot().worldPosition() + coverOffset * engine::Vec2{facing, 1};
    coverObject = sharedEffects().InstantiateFX<CapoCover>("CapoCover", slot(), place);
    coverObject->Init(coverHealth);
}

void FighterDisplayController::InstantiateGearAbility(GearAbility::GearAbilityType type,
                                                      GearAbility::GearEffect effect) {
    gearAbilityPool.emplace_back(type, effect);
    // One routine serves the whole queue. While it runs, a new entry only has to be queued, so
    // pop-ups never overlap by starting a second routine.
    if (!gearPopUps.isRunning()) gearPopUps = run(showGearAbilities());
}

engine::Routine FighterDisplayController::showGearAbilities() {
    while (!gearAbilityPool.empty()) {
        // Copies, not references, since pop_front destroys the entry.
        const auto [type, effect] = gearAbilityPool.front();
        gearAbilityPool.pop_front();
        sharedEffects()
            .InstantiateFX<FX_GearAbility>("FX_GearAbility Variant", slot(), stanceObject->worldPosition())
            ->SetDisplayData(type, effect);
        // Also waits after the last one, so an entry that arrives during this delay keeps its
        // distance too. Three queued together appear at one and two delays after the first.
        co_await engine::seconds(poolDelay);
    }
}

} // namespace game
