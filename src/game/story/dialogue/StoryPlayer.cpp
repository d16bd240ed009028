#include "game/story/dialogue/StoryPlayer.h"

namespace game {

StoryPlayer StoryPlayer::fromProfile() {
    // AWAITS(PlayerProfileController): nickName of playerProfileDisplay; female where its pictureIndex is odd.
    return {.nickName = "Boss", .isFemale = false};
}

} // namespace game
