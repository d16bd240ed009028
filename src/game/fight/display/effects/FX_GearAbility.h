#pragma once

#include "game/fight/display/effects/FightsystemFX.h"
#include "game/fight/gear/GearAbility.h"

namespace engine {
class Image;
}

namespace game {

/// The badge that floats up from a fighter when a piece of his gear acts.
class FX_GearAbility : public FightsystemFX {
public:
    static void describe(engine::Binding<FX_GearAbility>& bind);

    void SetDisplayData(GearAbility::GearAbilityType type, GearAbility::GearEffect effect);

private:
    engine::Ref<engine::Image> abilityIconImage;
    engine::Ref<engine::Image> plusMinus;
    engine::Ref<engine::Image> effectTypeImage;
    /// In the order of `GearEffect`.
    std::vector<std::string> effectSprites;
};

} // namespace game
