#pragma once

#include "game/foundation/state/Location.h"

#include <optional>
#include <vector>

namespace game {

/// Green is won, red the story's next fight, yellow the next prestige, and white is still to come.
enum class HexagonState { white, yellow, green, red };

/// One fight on the battle map.
struct HexagonData {
    /// The chapter, from 1, whose fight it is; else 0.
    int chapter = 0;
    /// The prestige whose fight it is; else 0.
    int prestige = 0;
    /// Winning it opens the business.
    bool isUnlockLocation = false;
};

/// How far the player has come with one business.
struct TerritoryProgress {
    int chaptersWon = 0;
    bool isUnlocked = false;
    int prestigeCounter = 0;
    bool isFirstFightWon = true;
};

struct HexagonLook {
    HexagonState state = HexagonState::white;
    bool isLocked = false;
    bool isHidden = false;

    bool operator==(const HexagonLook&) const = default;
};

/// A business on the battle map: the chapters that lead up to it, and then its six prestiges.
struct Territory {
    /// The one that opens when the chapter counter reaches that value.
    static std::optional<Territory> wonByChapter(int chapterCounter);

    std::vector<HexagonData> hexagons() const;
    HexagonLook lookOf(const HexagonData& hexagon, const TerritoryProgress& progress) const;

    char letter = 'A';
    Location city = Location::Location1;
};

} // namespace game
