/*
 * Declares the component behind a single map tile, which is told what to show and works out no
 * progress itself.
 */
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/graphics/Sprite.h"
#include "game/fightmodes/battlemap/Territory.h"

namespace game {

/// Draws one hexagon of the battle map.
class HexagonPrefabController : public engine::Component {
public:
    static void describe(engine::Binding<HexagonPrefabController>& bind);

    // Can be called again on the same tile; each call sets all the parts anew.
    void SetInitialAnimationState(const HexagonData& hexagon, const HexagonLook& look);
    void Bounce() const;
    HexagonState state() const { return _currentState; }

private:
    /// In the order of `HexagonState`.
    std::vector<engine::Color> stateColors;
    // Takes the place of the state's colour while a prestige is out of reach.
    engine::Color lockedColor;
    engine::Sprite chapterIcon;
    engine::Sprite unlockIcon;
    engine::Sprite prestigeIcon;
    engine::Sprite lockedIcon;
    // The state last shown. A locked or hidden tile reports white here.
    HexagonState _currentState = HexagonState::white;
};

} // namespace game
