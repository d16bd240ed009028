#pragma once

#include "game/foundation/state/Location.h"
#include "game/story/dialogue/StoryDialogue.h"

namespace game {

/// Reads the story files: a header, then a step a line, in 17 fields between semicolons. They are the chapter (from
/// 1), the episode, the text, the speaker and the set, then a character (or "null") and a pose for each of six places.
class StoryTransformer {
public:
    /// `chapter` counts from 0. Throws for a missing file, and for a line that is empty or falls short.
    static std::vector<StoryDialogue> getStoryDialogue(int chapter, int episode, Location location,
                                                       std::string_view nickName);
    static std::vector<StoryDialogue> readEpisode(std::string_view file, int chapter, int episode,
                                                  std::string_view nickName);
    static std::string getPathForStory(Location location);

    // Checks for whoever writes a story. They answer in the log.

    static void testStoryContent(Location location);
    static void testFullStory(Location location, std::string_view testName);
};

} // namespace game
