#pragma once

#include <string>

/// What the player's own capo takes from the player's profile.
namespace game::PlayerIdentity {

std::string nickName();
int pictureIndex();

} // namespace game::PlayerIdentity
