/*
 * Fills a card's pictures and texts once, in `show`, and afterwards rewrites just the time line at
 * each `update`, from the copy that `show` keeps.
 */
#include "game/idle/managers/ManagerCard.h"

#include "game/foundation/Foundation.h"
#include "game/foundation/state/GameSceneManager.h"
#include "game/idle/managers/ManagerLooks.h"

namespace game {

using engine::Image;
using engine::Text;

ENGINE_COMPONENT(ManagerCard);

void ManagerCard::show(const ManagerObject& manager) {
    // Copies the `ManagerObject` part alone, even of a super manager, so the looks below are read
    // from `manager` and not from `shown`.
    shown = manager;
    get<Image>("Window/ManagerImage").setSprite(managerLooks::profile(manager));
    get<Text>("Name").setText(manager.managerName);
    get<Text>("Title").setText(managerLooks::titleText(manager));
    get<Text>("Title").setColor(managerLooks::colorOf(manager.title));
    get<Image>("EffectImage").setSprite(managerLooks::effectIcon(manager));
    get<Text>("EffectValueAndType").setText(managerLooks::effectText(manager));
    if (manager.title == ManagerObject::Titles::SuperManager) child("SellButton").setActive(false);
    update();
}

void ManagerCard::update() {
    get<Text>("EffectTIme").setText(shown.GetEffectTimeString(GameSceneManager::getShowManagerEffectTime()));
}

} // namespace game
