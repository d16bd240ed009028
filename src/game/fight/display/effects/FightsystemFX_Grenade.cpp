/*
 * Flies an object from a hand to a slot, explodes there and marks the slot as hit. One routine,
 * started by `SetTarget`, does it all; `Despawn` only clears the flag for which that routine waits
 * after landing.
 */
#include "game/fight/display/effects/FightsystemFX_Grenade.h"

#include "engine/Engine.h"
#include "game/fight/CapoField.h"

namespace game {

ENGINE_COMPONENT(FightsystemFX_Grenade);

void FightsystemFX_Grenade::describe(engine::Binding<FightsystemFX_Grenade>& bind) {
    bind.inherit<FightsystemFX>();
    ENGINE_BIND(grenade, explosionPrefab, flyTime, curve, spin, delayExplosion);
}

void FightsystemFX_Grenade::SetTarget(engine::Object& targetSlot, engine::Object& hand) {
    run(fly(hand.worldPosition(), targetSlot));
}

engine::Routine FightsystemFX_Grenade::fly(engine::Vec2 from, engine::Ref<engine::Object> targetSlot) {
    constexpr float slowingDown = 1.2f;
    // Kept from the start, because `Despawn` clears `delayExplosion` before the last steps ask for
    // it.
    const bool isRemote = delayExplosion;
    const engine::Vec2 to = targetSlot->worldPosition();
    object().setScale({to.x < from.x ? -1 : 1, 1});

    for (float left = flyTime; left > 0; left -= engine::clock().deltaTime()) {
        const float share = left / flyTime;
        // `share` falls from 1 towards 0. At half time 0.5 to the power of 1.2 is about 0.44, so
        // 56 percent of the way is done: it starts fast and slows down.
        const engine::Vec2 onStraightWay = to + std::pow(share, slowingDown) * (from - to);
        object().setWorldPosition(onStraightWay + engine::Vec2{0, curve.evaluate(1 - share)});
        grenade->setRotation(spin * share);
        co_await engine::nextFrame();
    }
    // The loop stops before `share` is 0, so the exact landing is set here.
    object().setWorldPosition(to);
    grenade->setRotation(0);

    co_await engine::until([this] { return !delayExplosion; });
    engine::instantiate(explosionPrefab, targetSlot);
    // A remote bomb has done its harm already, and its mark would bring down the next grenade early.
    if (!isRemote) targetSlot->get<CapoField>().setFieldGotAttackedByAbility();
    SelfDestruct();
}

} // namespace game
