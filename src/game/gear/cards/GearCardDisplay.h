#pragma once

#include "engine/core/Component.h"
#include "game/gear/GearCard.h"

namespace engine {
class Button;
}

namespace game {

/// The face and the back of one gear card.
class GearCardDisplay : public engine::Component {
public:
    static GearCardDisplay& addTo(engine::Object& parent, const GearCard& card);

    void SetGearCard(const GearCard& card);
    /// Stamps the copies that a pack held, if there was more than one.
    void SetAmount(int copies);
    void SetLevel(int level);
    void setFaceUp(bool faceUp);

    /// The part that moves, while a layout holds the card's own object.
    engine::Object& body() const { return child("CardBase"); }
    engine::Button& button() const;
};

} // namespace game
