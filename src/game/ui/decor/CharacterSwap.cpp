/*
 * Reads the displayed profile's picture index and sets the matching animator flag, "Female" or
 * "Male", to true whenever the component is enabled.
 */
#include "game/ui/decor/CharacterSwap.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "game/social/profile/PlayerProfileController.h"
#include "game/social/profile/Portraits.h"

namespace game {

ENGINE_COMPONENT(CharacterSwap);

void CharacterSwap::SetCharacter() {
    const bool isFemale = Portraits::isFemale(PlayerProfileController::display().pictureIndex);
    get<engine::Animator>().setBool(isFemale ? "Female" : "Male", true);
}

} // namespace game
