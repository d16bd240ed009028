/*
 * Runs three tutorials of the hub, each a small state machine whose current step is a static
 * number. An update polls the game's state for the current step; once its condition holds, the
 * step's arrow is hidden, the next number is stored and initializeCurrentTutorialStep places the
 * arrow that belongs to it. The number has to be stored first, because the initializer reads it
 * back. A number without a case, such as 6 for the capo levels or 4 for the bullets, leaves that
 * tutorial at rest. Panels can be shut half way, so some steps lead back to an earlier one.
 */
#include "game/tutorials/fight/HubTutorials.h"

#include "game/capos/collection/CapoManager.h"
#include "game/capos/inventory/CapoInventoryController.h"
#include "game/capos/profile/CapoProfilePanelController.h"
#include "game/capos/safes/SafePanelController.h"
#include "game/fight/FightManager.h"
#include "game/fightmodes/FightSystemPersistency.h"
#include "game/fightmodes/bullets/BulletManager.h"
#include "game/fightmodes/bullets/CollectBulletPanelController.h"
#include "game/fightmodes/hub/FightMenuPanelController.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/online/analytics/AttributionStart.h"
#include "game/shop/ShopItemsManager.h"
#include "game/story/StoryQuestManager.h"
#include "game/tutorials/ShownIfThere.h"
#include "game/tutorials/TutorialReports.h"
#include "game/tutorials/fight/TutorialArrows.h"

namespace game {

ENGINE_COMPONENT(OpenSafeTutorial);
ENGINE_COMPONENT(UpgradeCapoTutorial);
ENGINE_COMPONENT(EarnBulletsTutorial);

namespace {

using tutorialArrows::arrowOnFirstEntry;
using tutorialArrows::arrowUnder;
using tutorialArrows::capoInventoryArrowParent;
using tutorialArrows::ownedCards;
using tutorials::hide;

constexpr std::string_view safeInventoryArrowParent =
    "SafeAreaPanel/BottomNavBarPanel/ButtonsPanel/SafeInventoryButton/TutorialArrowParent";
constexpr std::string_view rareSafeBuyButton = "SafeShop/RareSafe/BuyButton/TutorialArrowParent";
constexpr std::string_view confirmBuyButton = "ConfirmSafePanel/Content/ButtonPanel/BuyButton";
constexpr std::string_view upgradeButtonArrowParent =
    "CapoProfilePanel(Clone)/ProfilePanel/BottomNav/UpgradeButton/TutorialArrowParent";
constexpr std::string_view bulletGainArrowParent = "BulletGainPanel/CollectButton/TutArrowParent";
constexpr std::string_view welcomeBackArrowParent =
    "WelcomeBackRewardPanel(Clone)/Panel/CollectButton/TutorialArrowParent";

constexpr double secondsBeforeFunFightPanel = 0.75;

bool ownsSafeToOpen() {
    return ShopItemsManager::getSafeAmount(SafeRarityTypes::RareSafe) > 0 ||
           ShopItemsManager::getSafeAmount(SafeRarityTypes::LegendarySafe) > 0;
}

// Null while the shop's panel is not in the scene, so callers test the result before asking it
// anything.
engine::Ref<SafePanelController> safePanel() {
    const auto panel = engine::findObject("SafeShopPanel 1(Clone)/ScrollView");
    return panel ? panel->find<SafePanelController>() : nullptr;
}

// The safe steps run again for each further safe; the first-time check comes before both reports
// so that later rounds send neither.
void reportOnce(std::string_view attribution, TutorialStep step) {
    if (!tutorialReports::isFirstTime(step)) return;
    AttributionStart::sendEvent(attribution, "", "13");
    tutorialReports::progress(step, "FightSystem");
}

} // namespace

// Safes.

int OpenSafeTutorial::getOpenSafeTutorialStep() {
    return OpenSafeTutorial::openSafeTutorialState;
}

void OpenSafeTutorial::setOpenSafeTutorialStep(int step) {
    OpenSafeTutorial::openSafeTutorialState = step;
}

void OpenSafeTutorial::update() {
    checkIfTutorialStepIsCompleted();
}

void OpenSafeTutorial::setTutToNextStep() {
    setOpenSafeTutorialStep(getOpenSafeTutorialStep() + 1);
    initializeCurrentTutorialStep();
}

void OpenSafeTutorial::initializeCurrentTutorialStep() {
    switch (getOpenSafeTutorialStep()) {
    case 2: keepInventoryArrow(); break;
    case 3: arrowOpenSafe = arrowUnder(engine::findObject(rareSafeBuyButton)); break;
    default: break;
    }
}

// Runs on each update of step 2 while the safes are closed, so the search is made only when the
// arrow is gone or hidden. This also brings the arrow back after a restart, when the reference is
// empty.
void OpenSafeTutorial::keepInventoryArrow() {
    if (!arrowOnSafeInventory || !arrowOnSafeInventory->isActive())
        arrowOnSafeInventory = arrowUnder(find(safeInventoryArrowParent));
}

void OpenSafeTutorial::checkIfTutorialStepIsCompleted() {
    const bool safesOpen = SafePanelController::isSafePanelOpen;
    switch (getOpenSafeTutorialStep()) {
    case 1:
        if (ShopItemsManager::getSafeAmount(SafeRarityTypes::RareSafe) > 0) setTutToNextStep();
        break;
    case 2:
        if (!safesOpen) return keepInventoryArrow();
        hide(arrowOnSafeInventory);
        reportOnce("Tutorial28", TutorialStep::SafeInventoryOpened);
        setTutToNextStep();
        break;
    case 3:
        // Step 4 has no arrow in the initializer, so the one placed on the confirm button after
        // setTutToNextStep is not overwritten. The old arrow must be hidden before that, as the
        // same reference then takes the new one.
        if (const auto panel = safePanel(); safesOpen && panel && panel->IsConfirmPanelOpen()) {
            hide(arrowOpenSafe);
            setTutToNextStep();
            if (const auto buy = engine::findObject(confirmBuyButton))
                arrowOpenSafe = arrowUnder(buy->find("TutorialArrowParent"));
        }
        break;
    case 4:
        // A second capo is the sign that the safe was opened. If the panel was shut with a rare
        // safe still unopened, the number goes back to 2 without initializing; the next update
        // places the inventory arrow through keepInventoryArrow.
        if (CapoManager::getAmountOfCapos() > 1) {
            reportOnce("Tutorial29", TutorialStep::SafeOpened);
            setTutToNextStep();
        } else if (!safesOpen && StoryQuestManager::chapterCounter == 1 &&
                   ShopItemsManager::getSafeAmount(SafeRarityTypes::RareSafe) > 0) {
            setOpenSafeTutorialStep(TutStateForOpeningNewSafe);
        }
        break;
    case 5:
        // The loop for further safes. With three capos and only a legendary safe, the number goes
        // 5, 1, 2 within this call, which places the inventory arrow and passes over step 1's own
        // test for a rare safe. At five capos the tutorial stays here.
        if (CapoManager::getAmountOfCapos() < AmountOfCaposNeeded && ownsSafeToOpen() && !safesOpen) {
            setOpenSafeTutorialStep(1);
            setTutToNextStep();
        }
        break;
    default: break;
    }
}

// Capo levels.

void UpgradeCapoTutorial::describe(engine::Binding<UpgradeCapoTutorial>& bind) {
    ENGINE_BIND(reOpenFight);
}

int UpgradeCapoTutorial::getUpgradeTutorialStep() {
    return UpgradeCapoTutorial::upgradeCapoTutorialState;
}

void UpgradeCapoTutorial::setUpgradeTutorialStep(int step) {
    UpgradeCapoTutorial::upgradeCapoTutorialState = step;
}

void UpgradeCapoTutorial::update() {
    // Nothing is judged before the fight data is loaded: a step that still reads 0 would be taken
    // for a tutorial never begun and be overwritten.
    if (FightSystemPersistency::fightJsonLoaded) checkIfTutorialStepIsCompleted();
}

void UpgradeCapoTutorial::restart() {
    setUpgradeTutorialStep(1);
    initializeCurrentTutorialStep();
}

void UpgradeCapoTutorial::setTutToNextStep() {
    setUpgradeTutorialStep(getUpgradeTutorialStep() + 1);
    initializeCurrentTutorialStep();
}

void UpgradeCapoTutorial::initializeCurrentTutorialStep() {
    switch (getUpgradeTutorialStep()) {
    case 2: arrowOnCapoInventory = arrowUnder(find(capoInventoryArrowParent)); break;
    case 3:
        // Assigned only when an arrow was found, so an empty card list does not wipe the reference
        // already held.
        if (auto arrow = arrowOnFirstEntry(ownedCards, "TutorialArrowParent")) arrowSelectCapo = arrow;
        break;
    case 4: arrowUpgradeCapo = arrowUnder(engine::findObject(upgradeButtonArrowParent)); break;
    case 5:
        if (engine::findObject("CapoInventorySafeAreaPanel")) run(offerFunFightAgain());
        break;
    default: break;
    }
}

void UpgradeCapoTutorial::checkIfTutorialStepIsCompleted() {
    const bool levelled = CapoManager::playerCapoGotLeveled();
    const bool inventoryOpen = CapoInventoryController::capoInventoryOpen;
    const int step = getUpgradeTutorialStep();
    // Leaving the inventory half way starts over; the arrow on its button stays.
    if (step >= 2 && step <= 4 && !inventoryOpen && !levelled) {
        // Step 2 is itself the wait for the inventory, so it just returns. Steps 3 and 4 drop to
        // 1, and with ten bullets in hand the next update moves on to 2 and its arrow. A capo that
        // has already levelled skips this whole block, and the steps run forward instead.
        if (step != 2) restart();
        return;
    }
    switch (step) {
    // 0 means never begun. A player whose capo was levelled before that goes straight to 6, for
    // which there is no case.
    case 0:
        if (levelled)
            setUpgradeTutorialStep(finished);
        else
            restart();
        break;
    case 1:
        if (BulletManager::HasEnoughBulletsToRemove(firstLevelCost)) setTutToNextStep();
        break;
    case 2:
        // The check above has returned unless the inventory is open or the capo has levelled, so
        // nothing more is tested here.
        hide(arrowOnCapoInventory);
        tutorialReports::progress(TutorialStep::CapoInventoryOpened, "FightSystemScene");
        AttributionStart::sendEvent("Tutorial38", "", "13");
        setTutToNextStep();
        break;
    case 3:
        if (!CapoProfilePanelController::capoProfilePanelInitialized) return;
        if (arrowSelectCapo) arrowSelectCapo->destroy();
        setTutToNextStep();
        break;
    case 4:
        // The profile may still be opening when the step begins.
        if (!arrowUpgradeCapo) initializeCurrentTutorialStep();
        if (!levelled) return;
        tutorialReports::progress(TutorialStep::CapoUpgraded, "FightSystemScene");
        AttributionStart::sendEvent("Tutorial39", "", "13");
        hide(arrowUpgradeCapo);
        setTutToNextStep();
        break;
    case 5:
        // Any active fight ends the step, whether or not it was started from the panel that
        // offerFunFightAgain shows.
        if (FightManager::fightActive) setTutToNextStep();
        break;
    default: break;
    }
}

// Runs on entering step 5. Unless the FunFightTutorial preference is 1 there is no fight to offer,
// and the number moves from 5 to 6 at once.
engine::Routine UpgradeCapoTutorial::offerFunFightAgain() {
    if (platform::preferences().getInt("FunFightTutorial") != 1) {
        setTutToNextStep();
        co_return;
    }
    co_await engine::seconds(secondsBeforeFunFightPanel);
    tutorialReports::progress(TutorialStep::FunFightRestarted, "FightSystemScene");
    // Looked up again after the wait, since the inventory may have been closed in the meantime and
    // the panel needs it as parent.
    const auto inventory = engine::findObject("CapoInventorySafeAreaPanel");
    if (!inventory) co_return;
    tutorialPanel = engine::instantiate("TutorialPanel", *inventory);
    onTap(this, tutorialPanel->get<engine::Button>("Button"), &UpgradeCapoTutorial::reOpenFight);
}

void UpgradeCapoTutorial::reOpenFight() {
    SceneChangeManager::UnloadScene();
    AttributionStart::sendEvent("Tutorial40", "", "13");
    if (tutorialPanel) tutorialPanel->destroy();
    FightMenuPanelController::startFunFight();
    // Both flags are static and outlive the unloaded scene. Left true, they would make the step
    // checks believe that the inventory and a profile are still open.
    CapoInventoryController::capoInventoryOpen = false;
    CapoProfilePanelController::capoProfilePanelInitialized = false;
}

// Bullets.

int EarnBulletsTutorial::getEarnBulletTutorialStep() {
    return EarnBulletsTutorial::earnBulletTutorialState;
}

void EarnBulletsTutorial::setEarnBulletTutorialStep(int step) {
    EarnBulletsTutorial::earnBulletTutorialState = step;
}

void EarnBulletsTutorial::update() {
    checkIfTutorialStepIsCompleted();
}

void EarnBulletsTutorial::initializeCurrentTutorialStep() {
    switch (getEarnBulletTutorialStep()) {
    case 2: arrowOnBulletInventory = arrowUnder(engine::findObject(bulletGainArrowParent)); break;
    case 3: arrowEarnBullets = arrowUnder(engine::findObject(welcomeBackArrowParent)); break;
    default: break;
    }
}

void EarnBulletsTutorial::checkIfTutorialStepIsCompleted() {
    switch (getEarnBulletTutorialStep()) {
    case 1:
        // All three must hold together: an active bullet task, a chapter counter of 1, which is
        // the second chapter as it counts from 0, and a level above 1.
        if (StoryQuestManager::isThisTaskTypeCurrentlyActive(TaskType::EARN_BULLETS) &&
            StoryQuestManager::chapterCounter == 1 && FightLevelManager::level > 1) {
            setEarnBulletTutorialStep(2);
            initializeCurrentTutorialStep();
        }
        break;
    case 2:
        if (!CollectBulletPanelController::isCollectBulletPanelActive) {
            // After a restart the arrow is found again.
            if (!arrowOnBulletInventory || !arrowOnBulletInventory->isActive()) initializeCurrentTutorialStep();
            return;
        }
        hide(arrowOnBulletInventory);
        setEarnBulletTutorialStep(3);
        initializeCurrentTutorialStep();
        break;
    case 3:
        // Empty storage is tested before the panel's state. Taking the bullets may also shut the
        // panel, and that must count as done, not as a return to step 2.
        if (BulletManager::bulletsStored == 0) {
            hide(arrowEarnBullets);
            setEarnBulletTutorialStep(4);
        } else if (!CollectBulletPanelController::isCollectBulletPanelActive) {
            // The panel was shut before the bullets were taken: its button is shown again.
            setEarnBulletTutorialStep(2);
            initializeCurrentTutorialStep();
        } else if (!arrowEarnBullets) {
            // The collect button may not have existed when the step began, so the search is
            // repeated until an arrow is held.
            initializeCurrentTutorialStep();
        }
        break;
    default: break;
    }
}

} // namespace game
