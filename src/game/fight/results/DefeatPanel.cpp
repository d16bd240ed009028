/*
 * Offers the ways on from a lost fight: another try, or the capo inventory.
 * HandleUpgradeButtonsAfterLoss chooses which button gets an arrow, judging by the available safes
 * and the beaten squad. openCapoInventory opens the inventory on top and readies the fight behind
 * it for the next attempt.
 */
#include "game/fight/results/DefeatPanel.h"

#include "game/capos/collection/CapoManager.h"
#include "game/capos/inventory/CapoInventoryController.h"
#include "game/fight/FightManager.h"
#include "game/fight/fighters/Fighter.h"
#include "game/fightmodes/squad/SelectCapoPanelController.h"
#include "game/foundation/Foundation.h"
#include "game/shop/ShopItemsManager.h"

namespace game {
namespace {

/// Up to here, a player with nothing to spend is pointed to the ladder.
constexpr int lastGuidedStage = 4;

CapoList caposOn(const CapoFields& squad) {
    CapoList capos;
    for (const engine::Ref<CapoField>& field : squad) {
        // Fighters for whom no capo is found are left out.
        if (CapoPtr capo = CapoManager::getCapoPrefabForFighter(field->fighter().capoName)) capos.push_back(capo);
    }
    return capos;
}

} // namespace

ENGINE_COMPONENT(DefeatPanel);

void DefeatPanel::start() {
    ResultPanel::start();
    onTap(this, "ButtonPanel/TryAgainButton", [this] { dismiss().deactivatePanel(); });
    onTap(this, "UpgradeCapoButton", &DefeatPanel::OnUpgradeCapoButtonClicked);
    onTap(this, "CollectCapoButton", &DefeatPanel::OnCollectCapoButtonClicked);
}

void DefeatPanel::HandleUpgradeButtonsAfterLoss(const CapoFields& squad) {
    const bool hasSafes = ShopItemsManager::SafesAvailable();
    // Safes come first: with any available the squad isn't examined, so at most one arrow shows.
    const bool upgradeable = !hasSafes && SelectCapoPanelController::IsThisSquadUpradeable(caposOn(squad));
    child("CollectCapoButton/TutArrowParent").setActive(hasSafes);
    child("UpgradeCapoButton/TutArrowParent").setActive(upgradeable);
    // Level 4 still sets the marker, level 5 doesn't.
    if (!hasSafes && !upgradeable && FightLevelManager::level <= lastGuidedStage)
        platform::preferences().setInt("LostFightAndNeedToPlayFunFight", 1);
}

void DefeatPanel::openCapoInventory(bool withSafeShop) {
    if (CapoInventoryController::capoInventoryOpen) return;
    if (withSafeShop) CapoInventoryController::SetLoadSafeShopOnTop();
    // The inventory reads this as it closes, and fills the squad selection again.
    platform::preferences().setInt("FightActive", 1);
    // An additive load keeps the fight scene, so its manager can still be reset and given the
    // current mode's level below.
    SceneChangeManager::LoadSceneAdditive("CapoInventory");

    FightManager& fightManager = dismiss();
    SelectCapoPanelController::setAvailableCapoSlots(CapoField::perSide, true);
    fightManager.resetScene();
    fightManager.loadNewLevel(FightLevelManager::currentFightMode);
    fightManager.setActiveStateForAllFightSlots(true);
}

} // namespace game
