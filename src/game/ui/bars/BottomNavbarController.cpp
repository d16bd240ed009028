/*
 * Connects the bottom bar's buttons to the navigation functions and decides which of them the
 * player may see yet. Wiring and visibility are settled once in `start`, from the tutorial step
 * and the chapter, while `update` goes on polling for the safes' exclamation mark. The panel
 * openers share `placePanel`, which records whether the capo inventory lies beneath and picks the
 * parent from that. Bullets and gear check the chapter at the tap and show an unlock note if it is
 * too early.
 */
#include "game/ui/bars/BottomNavbarController.h"

#include "engine/animation/Animator.h"
#include "game/capos/collection/CapoManager.h"
#include "game/capos/inventory/CapoInventoryController.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/saves/TutorialSettings.h"
#include "game/shop/ShopItemsManager.h"
#include "game/story/StoryQuestManager.h"
#include "game/ui/bars/Navigation.h"
#include "game/ui/effects/TemporaryPrefabController.h"

namespace game {

namespace {

// The comparison is "greater than", so the quarter's button appears from step 38 and the map's
// from step 40.
constexpr int lastStepWithoutQuarter = 37;
constexpr int lastStepWithoutMap = 39;
constexpr int offersChapter = 3;
constexpr int gearChapter = 3;
constexpr int bulletsChapter = 4;

// The counter starts at zero: a counter of 2 is chapter 3, the first in which gear and offers are
// open.
int chapterNumber() {
    return StoryQuestManager::chapterCounter + 1;
}

// The flag is stored before the panel is created, so code that runs during the creation already
// reads the new value. If the inventory's panel is not found, the overlay canvas takes its place
// as parent.
void placePanel(std::string_view address, bool overCapoInventory) {
    BottomNavbarController::setParentTransform(overCapoInventory);
    const auto inventory = overCapoInventory ? engine::findObject("CapoInventorySafeAreaPanel") : nullptr;
    engine::instantiate(address, inventory ? *inventory : engine::getObject("GUIOverlayCanvas"));
}

void loadNotUnlockedInfoPanel(int chapter) {
    const std::string_view screen =
        CapoInventoryController::capoInventoryOpen ? "CapoInventorySafeAreaPanel" : "FightMenuPanel(Clone)";
    // The note goes on the screen the player is looking at, or on the canvas if that screen is not
    // found.
    const auto parent = engine::findObject(screen);
    TemporaryPrefabController::showUnlockChapter(parent ? *parent : *GameManager::FindCanvasObject(), chapter);
}

} // namespace

ENGINE_COMPONENT(BottomNavbarController);

void BottomNavbarController::describe(engine::Binding<BottomNavbarController>& bind) {
    ENGINE_BIND(shopOffersButton, safeInventoryButton, gearInventoryButtonTransform, exclamationMark);
    ENGINE_BIND(exclamationMarkShop, openShopOffersPanel, openShopOffersPanelFromOffersPanel, safeInventoryPanel);
    ENGINE_BIND(bulletsPanelPanel, openCapoInventory, openGearInventory);
}

void BottomNavbarController::onEnable() {
    if (gearInventoryButtonTransform) {
        gearInventoryButtonTransform->child("LockedState").setActive(chapterNumber() < gearChapter);
        gearInventoryButtonTransform->child("UnlockedState").setActive(chapterNumber() >= gearChapter);
    }
    // Written only if the key is missing, so a stored value survives the next time the bar is
    // enabled.
    if (!platform::preferences().hasKey("FreeBulletsOpened"))
        platform::preferences().setString("FreeBulletsOpened", "0");
}

void BottomNavbarController::start() {
    wire("FightSystemButton", &navigation::goToFights);
    wire("ProductionButton", &navigation::goToBusiness);
    wire("ShopButton", &navigation::loadSceneAdditive);
    wire("HeadQuarterButton", &navigation::goToQuarter);
    wire("MapButton", [this] { toggleMapPanel(); });
    wire("MapPanel/CityMapButton", [] { navigation::goToMap(navigation::MapView::City); });
    wire("MapPanel/WorldMapButton", [] { navigation::goToMap(navigation::MapView::World); });

    const int tutorialStep = TutorialSettings::GetInt(firstSceneId);
    show("HeadQuarterButton", tutorialStep > lastStepWithoutQuarter);
    // The mark is a child of the quarter's button, so it stays unseen while that button is hidden.
    show("HeadQuarterButton/ExclamationMark", navigation::somethingWaitsInQuarter());
    show("MapButton", tutorialStep > lastStepWithoutMap);
    if (shopOffersButton) shopOffersButton->setActive(chapterNumber() >= offersChapter && navigation::isInFightScene());
}

void BottomNavbarController::update() {
    if (!exclamationMark) return;
    exclamationMark->setActive(ShopItemsManager::getSafeAmount(SafeRarityTypes::RareSafe) > 0 ||
                               ShopItemsManager::getSafeAmount(SafeRarityTypes::LegendarySafe) > 0);
}

// The bar serves scenes with different buttons, so a path that finds nothing is passed over.
// `ButtonsPanel` itself must be there.
void BottomNavbarController::wire(std::string_view buttonPath, std::function<void()> action) {
    if (const auto button = child("ButtonsPanel").find<engine::Button>(buttonPath)) {
        button->onClick.add(this, std::move(action));
    }
}

void BottomNavbarController::show(std::string_view buttonPath, bool shown) const {
    if (const auto button = child("ButtonsPanel").find(buttonPath)) button->setActive(shown);
}

void BottomNavbarController::toggleMapPanel() {
    // `goToMap` does not store the capos' state as `goToBusiness` and `goToQuarter` do, so it is
    // done here, before a map can be chosen.
    if (navigation::isInFightScene()) CapoManager::UpdateSavedCapoHPAndFirePower();

    engine::Object& mapPanel = child("ButtonsPanel/MapPanel");
    mapFlag = !mapFlag;
    if (mapFlag) mapPanel.setActive(true);
    // The first tap sets "Close" to false and the second sets it to true. The panel is not
    // deactivated here; closing is left to the animator.
    mapPanel.get<engine::Animator>().setBool("Close", !mapFlag);
}

void BottomNavbarController::openShopOffersPanel(bool overCapoInventory) {
    if (!DoubleClickSuppressor::suppress()) placePanel("FightSystemShopPanel", overCapoInventory);
}

void BottomNavbarController::safeInventoryPanel(bool overCapoInventory) {
    if (!DoubleClickSuppressor::suppress()) OpenSafeInventoryPanelWithoutCheck(overCapoInventory);
}

// Asks no guard itself, because a second question for the same tap could swallow it.
void BottomNavbarController::OpenSafeInventoryPanelWithoutCheck(bool overCapoInventory) {
    if (safeInventoryButton) safeInventoryButton->child("TutorialArrowParent").setActive(false);
    placePanel("SafeShopPanel 1", overCapoInventory);
}

void BottomNavbarController::bulletsPanelPanel(bool overCapoInventory) {
    if (DoubleClickSuppressor::suppress()) return;

    if (chapterNumber() >= bulletsChapter) {
        placePanel("BulletsPanel", overCapoInventory);
    } else {
        loadNotUnlockedInfoPanel(bulletsChapter);
    }
}

void BottomNavbarController::openCapoInventory() {
    // The second test keeps the inventory scene from being loaded on top of itself.
    if (DoubleClickSuppressor::suppress() || CapoInventoryController::capoInventoryOpen) return;
    SceneChangeManager::LoadSceneAdditive("CapoInventory");
}

void BottomNavbarController::openGearInventory() {
    // The same limit as for the locked look in `onEnable`, but read at the tap, so a chapter
    // reached since then counts.
    if (chapterNumber() >= gearChapter) {
        SceneChangeManager::LoadSceneAdditive("GearInventoryScene");
    } else {
        loadNotUnlockedInfoPanel(gearChapter);
    }
}

} // namespace game
