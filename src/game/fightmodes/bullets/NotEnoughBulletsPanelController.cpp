/*
 * Offers three ways to more bullets: collecting the store, the exchange, or a fun fight. The first
 * two open beside this panel, under its parent, and no handler here closes it.
 */
#include "game/fightmodes/bullets/NotEnoughBulletsPanelController.h"

#include "game/fightmodes/bullets/CollectBulletPanelController.h"
#include "game/fightmodes/hub/StartFightPanelController.h"
#include "game/foundation/Foundation.h"

namespace game {

ENGINE_COMPONENT(NotEnoughBulletsPanelController);

void NotEnoughBulletsPanelController::describe(engine::Binding<NotEnoughBulletsPanelController>& bind) {
    bind.inherit<PanelControllerBase>();
    // Bound by name for the scene's use, as start() attaches handlers to the other two buttons
    // only.
    ENGINE_BIND(OnBulletFightButtonClicked);
}

void NotEnoughBulletsPanelController::start() {
    onTap(this, "PassiveIncomeButton", &NotEnoughBulletsPanelController::OnPassiveIncomeButtonClicked);
    onTap(this, "BuyBulletsButton", &NotEnoughBulletsPanelController::OnBuyBulletsButtonClicked);
}

void NotEnoughBulletsPanelController::OnPassiveIncomeButtonClicked() {
    CollectBulletPanelController::open(*object().parent());
}

void NotEnoughBulletsPanelController::OnBuyBulletsButtonClicked() {
    engine::instantiate("BulletShop", *object().parent());
}

void NotEnoughBulletsPanelController::OnBulletFightButtonClicked() {
    StartFightPanelController::open(FightModes::FunFight);
}

} // namespace game
