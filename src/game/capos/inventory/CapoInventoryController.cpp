/*
 * Builds the collection screen as two grids of cards, one for owned capos and one for missing
 * ones, and opens the profile and exchange panels as children of its own object. The screen is
 * laid out once at the start; after that, other panels ask for a new layout through the static
 * methods, which look up a live inventory and do nothing if there is none. A tap on a card hands
 * the capo and its place in the ranking to the profile, which uses that place for paging. Leaving
 * the screen also refreshes the squad selection if the player came from there.
 */
#include "game/capos/inventory/CapoInventoryController.h"

#include "game/capos/cards/CapoCard.h"
#include "game/capos/cards/CapoLooks.h"
#include "game/capos/collection/CapoManager.h"
#include "game/capos/profile/CapoProfilePanelController.h"
#include "game/fightmodes/bars/BottomNavbarPanelControllerFightScene.h"
#include "game/fightmodes/bullets/BulletManager.h"
#include "game/fightmodes/squad/SelectCapoPanelController.h"
#include "game/foundation/Foundation.h"
#include "game/ui/bars/BottomNavbarController.h"

#include <algorithm>

namespace game {

using engine::Text;

ENGINE_COMPONENT(CapoInventoryController);

void CapoInventoryController::resetCapoList() {
    if (const auto inventory = engine::findAny<CapoInventoryController>()) inventory->fill();
}

void CapoInventoryController::OrderOwnedCapoList() {
    if (const auto inventory = engine::findAny<CapoInventoryController>()) inventory->SetOwnedCapoList();
}

void CapoInventoryController::start() {
    onTap(this, "TopNav/ExchangeButton", &CapoInventoryController::openExchangeCapoPanel);
    fill();
    capoInventoryOpen = true;
    BottomNavbarController::setParentTransform(true);
    // Reading the request also clears it, so one call of SetLoadSafeShopOnTop affects one
    // inventory and not the later ones.
    if (std::exchange(loadSafeShopOnTop, false)) {
        get<BottomNavbarController>("BottomNavBarPanel").OpenSafeInventoryPanelWithoutCheck(true);
    }
}

void CapoInventoryController::update() {
    get<Text>("TopNav/BossMoney/Text").setText(std::to_string(GameManager::getBossMoney()));
    get<Text>("TopNav/BulletCurrency/Text").setText(shortAmount(BulletManager::bullets));
}

void CapoInventoryController::OnExitButtonClicked() {
    capoInventoryOpen = false;
    BottomNavbarController::setParentTransform(false);
    // Both marks are read and cleared before either is tested. Inside the `||` below, the second
    // would be skipped when the first is true, and would then linger until the next exit.
    const bool cameFromSquadBar = std::exchange(BottomNavbarPanelControllerFightScene::initFromFight, false);
    const bool cameFromDefeat = platform::preferences().getInt("FightActive") == 1;
    platform::preferences().deleteKey("FightActive");
    if (cameFromSquadBar || cameFromDefeat) SelectCapoPanelController::inScene().SetCapoList();
    closePanel();
}

// Repeats the reset from the exit button, for when the screen is destroyed without it, such as
// with its scene.
void CapoInventoryController::onDestroy() {
    capoInventoryOpen = false;
    BottomNavbarController::setParentTransform(false);
}

void CapoInventoryController::fill() {
    get<Text>("TopNav/CapoAmount/AmountText")
        .setText(fmt::format("{}/{}", CapoManager::getAmountOfCapos(), CapoManager::GetAllCapoList().size()));
    SetOwnedCapoList();
    SetNotOwnedCapoList();
}

void CapoInventoryController::SetOwnedCapoList() {
    engine::Object& grid = child("ScrollView/Viewport/Content/OwnedCardGrid");
    grid.destroyChildren();
    // Counts along with getCaposByRank, because the profile pages through that same list from this
    // index.
    int position = 0;
    for (const CapoPtr& capo : CapoManager::getCaposByRank()) {
        CapoCard& card = CapoCard::addTo(grid);
        card.showWithProgress(*capo);
        card.setUpgradeArrow(capo->levelsLeft() > 0 && capo->GetCapoUpgradeCost(1) < BulletManager::bullets);
        card.button().onClick.add(this, [this, capo, position] { OnCapoCardClicked(capo, position, false); });
        ++position;
    }
}

void CapoInventoryController::SetNotOwnedCapoList() {
    CapoList missing = CapoManager::GetNotOwnedCapos();
    // Descending on both keys: the higher rarity value comes first, and within one rarity the
    // names run from Z to A. The tied references point into the capos themselves, so they outlive
    // the lambda.
    std::ranges::sort(missing, std::greater{},
                      [](const CapoPtr& capo) { return std::tie(capo->capoRarityType, capo->fullName); });

    child("ScrollView/Viewport/Content/MissingHeading").setActive(!missing.empty());
    engine::Object& grid = child("ScrollView/Viewport/Content/NotOwnedCardGrid");
    grid.destroyChildren();
    for (const CapoPtr& capo : missing) {
        CapoCard& card = CapoCard::addTo(grid);
        card.show(*capo);
        card.setGrey(true);
        // The 0 is a mere filler: a missing capo has no rank, and the locked profile hides the
        // arrows that would use it.
        card.button().onClick.add(this, [this, capo] { OnCapoCardClicked(capo, 0, true); });
    }
}

void CapoInventoryController::OnCapoCardClicked(const CapoPtr& capo, int counter, bool locked) {
    // OpenPanel raises this flag, so a second tap can't stack another profile on the first.
    if (CapoProfilePanelController::capoProfilePanelOpen) return;
    engine::Object& profile = engine::instantiate("capos/CapoProfilePanel", object());
    profile.get<CapoProfilePanelController>().OpenPanel(capo, counter, locked);
}

void CapoInventoryController::openExchangeCapoPanel() {
    engine::instantiate("capos/CapoExchangePanel", object());
}

} // namespace game
