#pragma once

#include "game/gear/GearCard.h"

#include <array>

namespace game {

/// Decides what is in a card pack.
class DraftGearsController {
public:
    using Rarity = GearCard::Rarity;

    /// While the tutorial keeps this preference set, the next common pack is the starter set.
    static constexpr auto firstPackKey = "OpeningFirstGearPack";

    struct Odds {
        int cards = 0;
        /// By the card's rarity.
        std::array<int, 4> perMille{};
    };
    static const Odds& oddsOf(Rarity pack);

    /// Each card once, with its copies in `amount`; the rarest first.
    static std::vector<GearCard> draftGearCards(Rarity pack);
    /// For a roll from 1 to 1000.
    static Rarity getRarityFromValue(Rarity pack, int roll);
    /// A pack with no card of its own rarity gets one, in place of its least entry.
    static void reduceBadLuck(Rarity pack, std::vector<GearCard>& cards);
};

} // namespace game
