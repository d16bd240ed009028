#pragma once

#include "engine/core/Color.h"
#include "game/gear/workercards/Card.h"

namespace game {

/// The name, the motto and the colour of each worker card.
class CardsPropertyValues {
public:
    /// Of the garment, on the card and on the workers while it is active.
    static engine::Color getColor(const Card& card);
    static std::string getOutfitName(const Card& card);
    static std::string getCoolName(const Card& card);
};

} // namespace game
