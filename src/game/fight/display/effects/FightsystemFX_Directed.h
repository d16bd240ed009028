#pragma once

#include "game/fight/display/effects/FightsystemFX.h"

namespace game {

class FighterDisplayController;

/// A shot: a line from where it was made to its target, with a flash at one end and a hit at the other.
class FightsystemFX_Directed : public FightsystemFX {
public:
    static void describe(engine::Binding<FightsystemFX_Directed>& bind);

    /// With a `spread` of 0 it hits the target's chest exactly.
    void shoot(FighterDisplayController& from, FighterDisplayController& at, float spread);
    void SetTarget(engine::Vec2 worldPoint);
    /// Called by the clip as the shot arrives: a target that reflects sends it back.
    void InstantiateRicochet();

private:
    /// Turned towards the target; the line lies along it.
    engine::Ref<engine::Object> barrel;
    engine::Ref<engine::Object> shotLine;
    engine::Ref<engine::Object> hit;
    /// World units by which a spread of 1 may miss, to either side.
    engine::Vec2 scatter{0};

    engine::Ref<FighterDisplayController> shooter;
    engine::Ref<FighterDisplayController> target;
};

} // namespace game
