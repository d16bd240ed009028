#include "game/ui/decor/CharacterSwap.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"

namespace game {

ENGINE_COMPONENT(CharacterSwap);

void CharacterSwap::SetCharacter() {
    const int pictureIndex = 0; // AWAITS(PlayerProfileController): the picture index of getPlayerProfile().
    get<engine::Animator>().setBool(pictureIndex == 0 ? "Male" : "Female", true);
}

} // namespace game
