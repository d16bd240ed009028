/*
 * Looks curves up by key in a plain list and evaluates them, with a straight line standing in for
 * a missing one.
 */
#include "game/ui/caches/CurveSet.h"

#include "engine/Engine.h"

namespace game {

void CurveSet::Item::describe(engine::Binding<Item>& bind) {
    ENGINE_BIND(key, value);
}

void CurveSet::describe(engine::Binding<CurveSet>& bind) {
    bind.field("curve", &CurveSet::AnimationCurves);
}

// The pointer leads into `AnimationCurves`, so do not keep it across a change to that list.
const engine::Curve* CurveSet::GetCurve(std::string_view key) const {
    const auto found = std::ranges::find(AnimationCurves, key, &Item::key);
    return found == AnimationCurves.end() ? nullptr : &found->value;
}

float CurveSet::Evaluate(std::string_view key, float factor) const {
    const engine::Curve* curve = GetCurve(key);
    return curve ? curve->evaluate(factor) : factor;
}

} // namespace game
