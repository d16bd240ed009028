#pragma once

#include "engine/core/Component.h"

namespace game {

/// Tells the animator on its object which figure the player has chosen, each time it is shown.
class CharacterSwap : public engine::Component {
public:
    void SetCharacter();

private:
    void onEnable() override { SetCharacter(); }
};

} // namespace game
