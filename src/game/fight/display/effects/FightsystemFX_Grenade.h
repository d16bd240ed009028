#pragma once

#include "engine/animation/Curve.h"
#include "game/fight/display/effects/FightsystemFX.h"

namespace game {

/// Something thrown in an arc at a slot. Its landing is what makes the ability take effect.
class FightsystemFX_Grenade : public FightsystemFX {
public:
    static void describe(engine::Binding<FightsystemFX_Grenade>& bind);

    /// Throws it.
    void SetTarget(engine::Object& targetSlot, engine::Object& hand);
    /// Sets off one that waits.
    void Despawn() override { delayExplosion = false; }

private:
    engine::Routine fly(engine::Vec2 from, engine::Ref<engine::Object> targetSlot);

    /// The part that flies.
    engine::Ref<engine::Object> grenade;
    std::string explosionPrefab;
    float flyTime = 0.6f;
    /// Height above the straight way, over the flight from 0 to 1.
    engine::Curve curve;
    /// Degrees that it turns on the way.
    float spin = 0;
    /// A remote bomb: it lies where it lands until it is despawned.
    bool delayExplosion = false;
};

} // namespace game
