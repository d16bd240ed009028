#pragma once

#include "engine/core/Component.h"
#include "game/foundation/util/IdleNumber.h"

namespace engine {
class Text;
}

namespace game {

/// Shows a value, what the next upgrade makes of it, and the gain. A next value of zero means that there is none.
class AmountText : public engine::Component {
public:
    static void describe(engine::Binding<AmountText>& bind);

    void InitValues(IdleNumber current, IdleNumber next);
    /// Neither computes the gain nor redraws.
    void SetNewValues(IdleNumber current, IdleNumber next);
    void UpdateDelta() { deltaValue = nextValue - currentValue; }
    void UpdateText();
    /// Moves on by one step and fires the trigger "Upgrade", whose clip calls `UpdateText` when the new values are due.
    void Upgrade(IdleNumber newNext);

private:
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Text> nextText;
    engine::Ref<engine::Text> deltaText;
    IdleNumber currentValue;
    IdleNumber nextValue;
    IdleNumber deltaValue;
};

} // namespace game
