#pragma once

#include "engine/animation/Curve.h"
#include "engine/core/Component.h"

namespace game {

/// Named curves, as a field of a component: `<curves><curve key="x" value="0: 0; 1: 40"/></curves>`.
class CurveSet {
public:
    struct Item {
        static void describe(engine::Binding<Item>& bind);

        std::string key;
        engine::Curve value;
    };

    static void describe(engine::Binding<CurveSet>& bind);

    /// The first with that key, or null.
    const engine::Curve* GetCurve(std::string_view key) const;
    /// A missing curve gives `factor` back.
    float Evaluate(std::string_view key, float factor) const;

    std::vector<Item> AnimationCurves;
};

} // namespace game
