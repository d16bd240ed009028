#include "game/fight/abilities/ActiveAbilityObject.h"

#include "engine/base/EnumNames.h"

#include <fmt/format.h>

namespace game {

engine::Sprite ActiveAbilityObject::abilitySprite() const {
    return fmt::format("abilities/{}", engine::enumName(activeAbilityType));
}

} // namespace game
