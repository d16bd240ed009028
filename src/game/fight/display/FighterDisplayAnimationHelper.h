#pragma once

#include "engine/core/Component.h"

namespace game {

class FighterDisplayController;

/// On every figure: lets its clips fire further shots at the last target, or clear its effects.
class FighterDisplayAnimationHelper : public engine::Component {
public:
    static void describe(engine::Binding<FighterDisplayAnimationHelper>& bind);

    void TriggerShot() const;
    void TriggerShotgunShot() const;
    void TriggerSuperShotgunShot() const;
    void TriggerCleanUpFX() const;

private:
    FighterDisplayController& display() const;
};

} // namespace game
