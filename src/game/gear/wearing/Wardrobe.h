#pragma once

#include "game/gear/GearCard.h"

namespace game {

struct Capo;

/// Puts gear on capos and takes it off. Each change saves both the gear and the capos, so that they always agree.
class Wardrobe {
public:
    static GearCardPtr wornBy(const Capo& capo, GearCard::GearCardType type);
    /// In place of what the capo wears of that type.
    static void equip(Capo& capo, const GearCardPtr& card);
    /// Fills each empty slot with the strongest free card.
    static void equipBest(Capo& capo);
    static void remove(Capo& capo, GearCard::GearCardType type);
    static void removeAll(Capo& capo);
};

} // namespace game
