/*
 * Answers with the name in the player's saved record and a fixed picture index of 0, and changes
 * no state itself.
 */
#include "game/capos/collection/PlayerIdentity.h"

#include "game/capos/collection/CapoManager.h"

namespace game::PlayerIdentity {

std::string nickName() {
    // AWAITS(PlayerProfileController): getPlayerProfile().playerProfileDisplay.nickName.
    return CapoManager::savedPlayerCapo.name;
}

int pictureIndex() {
    // AWAITS(PlayerProfileController): getPlayerProfile().playerProfileDisplay.pictureIndex.
    return 0;
}

} // namespace game::PlayerIdentity
