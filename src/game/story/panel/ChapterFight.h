#pragma once

#include "game/foundation/state/Location.h"

namespace game {

/// Where on the map a chapter's fight is offered.
struct ChapterFight {
    static ChapterFight ofChapter(int chapterCounter);

    Location location = Location::Location1;
    /// Winning opens that city, so the map shows the whole country.
    bool unlocksNewCity = false;
    /// Otherwise the business whose panel the battle map opens: the next one to be won.
    std::string sceneId;
};

/// Leaves for the map, and for the current chapter's fight on it.
void OnStartFightButtonClicked();

} // namespace game
