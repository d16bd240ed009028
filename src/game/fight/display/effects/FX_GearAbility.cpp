/*
 * Dresses a gear badge by choosing its three sprites from the type of the gear ability and the
 * effect it has.
 */
#include "game/fight/display/effects/FX_GearAbility.h"

#include "engine/Engine.h"
#include "engine/base/EnumNames.h"
#include "engine/graphics/Image.h"

#include <fmt/format.h>

namespace game {

ENGINE_COMPONENT(FX_GearAbility);

void FX_GearAbility::describe(engine::Binding<FX_GearAbility>& bind) {
    bind.inherit<FightsystemFX>();
    ENGINE_BIND(abilityIconImage, plusMinus, effectTypeImage, effectSprites);
}

void FX_GearAbility::SetDisplayData(GearAbility::GearAbilityType type, GearAbility::GearEffect effect) {
    abilityIconImage->setSprite(fmt::format("abilities/gear/{}", engine::enumName(type)));
    // The enum's value is the index, and `at` throws when the list is too short, so a new
    // `GearEffect` needs an entry at its own position.
    effectTypeImage->setSprite(effectSprites.at(static_cast<std::size_t>(effect)));
    plusMinus->setSprite(effect == GearAbility::GearEffect::Damage ? "icons/minus" : "icons/plus");
}

} // namespace game
