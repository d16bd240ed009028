/*
 * Dresses a story figure from one CharacterData record. The character is stored, the scale mirrors
 * the figure if asked, and the pose then picks both the sprite and the animator state.
 */
#include "game/story/dialogue/StoryCharacter.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Image.h"
#include "game/social/profile/PlayerProfileController.h"
#include "game/social/profile/Portraits.h"

namespace game {

ENGINE_COMPONENT(StoryCharacter);

namespace {

std::string pictureFolder(CHARACTERS character) {
    if (character != CHARACTERS::Player) return engine::enumName(character);
    // The profile pictures take turns, and begin with a woman.
    return Portraits::castName(PlayerProfileController::display().pictureIndex);
}

} // namespace

void StoryCharacter::setData(const CharacterData& data) {
    character = data.Character;
    object().setScale({data.FlipX ? -1 : 1, 1});
    // Comes after the character is stored, because the picture folder depends on it. Renzo with
    // Angry loads people/story/Renzo/Angry.
    SetPose(data.Pose);
}

void StoryCharacter::SetPose(POSES pose) {
    get<engine::Image>("Body/Image")
        .setSprite("people/story/" + pictureFolder(character) + "/" + engine::enumName(pose));
    get<engine::Animator>().setInt("Pose", static_cast<int>(pose));
}

} // namespace game
