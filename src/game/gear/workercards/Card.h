#pragma once

#include "engine/base/Record.h"
#include "game/idle/state/IdleType.h"

namespace game {

/// An outfit for the workers of the floors, the elevator or the base. The active one multiplies what they earn.
struct Card {
    /// Cards are Common to Legendary. Chests have all six kinds; `Start` is the tutorial's.
    enum class RarityType { Wooden, Common, Rare, Epic, Legendary, Start };

    /// 0 for the kinds of chest that are no cards. Past the end of a rarity's list its last factor holds.
    static float getFactor4RarityAndLevel(RarityType rarity, int level);
    /// The copies that the next level uses up; 0 where there is none.
    static int getNeededCards4RarityAndLevel(RarityType rarity, int level);

    bool isSame(const Card& other) const { return cardId == other.cardId && idleType == other.idleType; }
    float getFactor() const { return getFactor4RarityAndLevel(rarity, level); }
    int getNeededCards() const { return getNeededCards4RarityAndLevel(rarity, level); }
    std::string ToString() const;

    /// Within its production type: 0 to 7 are Common, 8 to 13 Rare, 14 to 17 Epic, 18 and 19 Legendary.
    int cardId = 0;
    IdleType idleType = IdleType::Floor;
    RarityType rarity = RarityType::Common;
    /// Counted from 0; screens show one more.
    int level = 0;
    bool active = false;
    SAVED_FIELDS(cardId, idleType, rarity, level, active)
    /// The kinds of chest that are no cards are no card's rarity.
    void afterLoad() const;
};

} // namespace game
