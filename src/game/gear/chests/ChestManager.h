#pragma once

#include "engine/base/State.h"
#include "game/gear/chests/ChestInfo.h"
#include "game/gear/workercards/Card.h"

namespace game {

/// The chests that the player owns. They live in the game save, which only `open` writes.
class ChestManager {
public:
    static inline ChestInfo& chestInfo = engine::state<ChestInfo>();

    static inline int& woodenchests = chestInfo.WoodenChests;
    static inline int& commonchests = chestInfo.CommonChests;
    static inline int& rarechests = chestInfo.RareChests;
    static inline int& epicchests = chestInfo.EpicChests;
    static inline int& legendarychests = chestInfo.LegendaryChests;

    static void addWoodenChest() { ++woodenchests; }
    static void addCommonChest() { ++commonchests; }
    static void addRareChest() { ++rarechests; }
    static void addEpicChest() { ++epicchests; }
    static void addLegendaryChest() { ++legendarychests; }
    static bool ownsAnyChest();
    /// For Wooden to Legendary.
    static int& countOf(Card::RarityType kind);

    /// Uses up one chest, draws its cards and saves. With no such chest it gives nothing.
    static std::vector<Card> open(Card::RarityType kind);

    /// While this preference is set, the two plainest chests hold only the tutorial's card.
    static constexpr auto tutorialKey = "ChestTut";
    static bool isTutorialRunning();
};

} // namespace game
