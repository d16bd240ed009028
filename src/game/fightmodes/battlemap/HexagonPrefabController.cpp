/*
 * Turns a hexagon's data and look into colour, beacon, icon and number. The look decides how far
 * the fight has come, and the data decides which fight it is.
 */
#include "game/fightmodes/battlemap/HexagonPrefabController.h"

#include "engine/animation/Animator.h"
#include "game/foundation/Foundation.h"

namespace game {

ENGINE_COMPONENT(HexagonPrefabController);

void HexagonPrefabController::describe(engine::Binding<HexagonPrefabController>& bind) {
    ENGINE_BIND(stateColors, lockedColor, chapterIcon, unlockIcon, prestigeIcon, lockedIcon);
}

void HexagonPrefabController::SetInitialAnimationState(const HexagonData& hexagon, const HexagonLook& look) {
    _currentState = look.state;
    object().setActive(!look.isHidden);
    // Being locked goes before the state, which a locked look leaves at white. `stateColors` needs
    // an entry for each of the four states, else `at` throws.
    get<engine::Image>("Face").setColor(look.isLocked ? lockedColor
                                                      : stateColors.at(static_cast<std::size_t>(look.state)));
    // Red and yellow mark the fights that come next, so they alone get the beacon.
    child("Beacon").setActive(look.state == HexagonState::red || look.state == HexagonState::yellow);

    auto& icon = get<engine::Image>("HexagonExtras/IconRenderer");
    if (hexagon.prestige > 0) {
        icon.setSprite(look.isLocked ? lockedIcon : prestigeIcon);
    } else {
        icon.setSprite(hexagon.isUnlockLocation ? unlockIcon : chapterIcon);
    }
    // A hexagon has a chapter or a prestige and the other is 0, so the larger is the one to show.
    // The very first business has chapter 0 and gets no number.
    const int number = std::max(hexagon.chapter, hexagon.prestige);
    get<engine::Text>("TextExtras/TextObject").setText(number > 0 ? std::to_string(number) : "");
}

void HexagonPrefabController::Bounce() const {
    get<engine::Animator>().setTrigger("Pop");
}

} // namespace game
