#pragma once

#include "engine/core/Component.h"
#include "game/idle/managers/ManagerObject.h"

namespace game {

/// One manager in a list: his face, his title and his effect. Its user wires "AssignButton" and "SellButton".
class ManagerCard : public engine::Component {
public:
    void show(const ManagerObject& manager);

private:
    void update() override;

    /// A copy, for the times that the card shows in turn.
    ManagerObject shown;
};

} // namespace game
