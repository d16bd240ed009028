/*
 * Takes a short-lived effect from its spawning to its end. `Spawn` ties it to the slot's fighter,
 * makes him reel if it is a stun's stars, and starts the timer. Timer and clip both end in
 * `SelfDestruct`, which undoes the reeling and then returns or destroys the object.
 */
#include "game/fight/display/effects/FightsystemFX.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Constraint.h"
#include "engine/graphics/Text.h"
#include "game/fight/CapoField.h"
#include "game/fight/display/CapoCover.h"
#include "game/fight/display/FighterDisplayController.h"
#include "game/foundation/pools/ObjectPoolController.h"

namespace game {

ENGINE_COMPONENT(FightsystemFX);

void FightsystemFX::describe(engine::Binding<FightsystemFX>& bind) {
    ENGINE_BIND(textObject, failSafeDestructTime, followsCover, pool, SelfDestruct);
}

void FightsystemFX::start() {
    // An effect already in use is not spawned again, which would start a second timer.
    if (!inUse) Spawn();
}

void FightsystemFX::Spawn() {
    SetPositionConstraint();
    if (const auto display = isStunStars() ? shownFighter() : nullptr) display->Stun();
    // Any negative time starts no timer, while 0 still does.
    if (failSafeDestructTime >= 0) run(endInTime());
}

FighterDisplayController* FightsystemFX::shownFighter() const {
    // Looked up through the parents at each call, so the effect has to hang below a slot. An empty
    // slot gives null.
    const auto field = object().findInParents<CapoField>();
    if (!field || !field->capoOnField) return nullptr;
    return field->capoOnField->getFighterDisplayController().get();
}

void FightsystemFX::SetPositionConstraint() {
    const auto follow = find<engine::FollowConstraint>();
    const auto display = shownFighter();
    // The choice between cover and fighter is made once, at spawning.
    if (follow && display)
        follow->setSource(followsCover && display->coverObject ? display->coverObject->object() : display->stance());
}

engine::Routine FightsystemFX::endInTime() {
    co_await engine::seconds(failSafeDestructTime);
    SelfDestruct();
}

void FightsystemFX::SetDefaultColor(engine::Color color) {
    for (const auto& graphic : object().findAllInChildren<engine::Graphic>(engine::Inactive::Include)) {
        if (graphic->object().tag() == "Colorize") graphic->setColor(color);
    }
}

void FightsystemFX::SetText(std::string_view text) {
    if (textObject) textObject->setText(std::string(text));
}

void FightsystemFX::Despawn() {
    // Removes nothing itself: the object stays until `SelfDestruct` is called.
    if (const auto animator = find<engine::Animator>()) animator->setTrigger("Despawn");
}

void FightsystemFX::SelfDestruct() {
    if (const auto display = isStunStars() ? shownFighter() : nullptr) display->UnStun();
    // Without a pool to go home to, the object is destroyed instead.
    const auto home = inUse ? ObjectPoolController::GetPool(pool) : nullptr;
    if (home)
        home->ReturnPooledObject(*this);
    else
        object().destroy();
}

} // namespace game
