#pragma once

#include "engine/core/Component.h"
#include "game/capos/collection/Capo.h"

namespace engine {
class Button;
}

namespace game {

/// A capo's card in the squad bar, with his abilities and his firepower.
class SquadCard : public engine::Component {
public:
    static SquadCard& addTo(engine::Object& list, const CapoPtr& capo);

    const CapoPtr& capo() const { return shown; }
    engine::Button& button() const;
    /// While he stands on the board the card takes no taps.
    void setPlaced(bool isPlaced);

private:
    void FillCapoCard();

    CapoPtr shown;
};

} // namespace game
