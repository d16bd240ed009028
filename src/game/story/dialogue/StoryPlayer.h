#pragma once

#include <string>

namespace game {

/// How the player appears in the story.
struct StoryPlayer {
    static StoryPlayer fromProfile();

    std::string nickName;
    bool isFemale = false;
};

} // namespace game
