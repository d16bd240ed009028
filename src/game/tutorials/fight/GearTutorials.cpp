/*
 * Three tutorials for the gear and bullet screens, each a static step that its component polls and
 * moves on. Each update waits for a flag that is raised when the save is restored or a step is set
 * from outside, so no tutorial acts on a step that has not been loaded. Completing a step removes
 * its arrow, raises the number and sets up the next arrow. All three can also go back when a
 * screen they need is shut, so a step may run more than once and its set-up has to bear repeating.
 */
#include "game/tutorials/fight/GearTutorials.h"

#include "game/capos/inventory/CapoInventoryController.h"
#include "game/capos/profile/CapoProfilePanelController.h"
#include "game/fightmodes/FightSystemPersistency.h"
#include "game/fightmodes/bullets/BulletExchange.h"
#include "game/fightmodes/bullets/BulletShopPanelController.h"
#include "game/foundation/Foundation.h"
#include "game/gear/collection/GearManager.h"
#include "game/gear/packs/DraftGearsController.h"
#include "game/gear/packs/GearPackInventoryController.h"
#include "game/gear/wearing/ChooseGearPanelController.h"
#include "game/gear/wearing/GearPanelController.h"
#include "game/shop/ShopItemsManager.h"
#include "game/story/StoryQuestManager.h"
#include "game/tutorials/ShownIfThere.h"
#include "game/tutorials/TutorialReports.h"
#include "game/tutorials/fight/FightTutorialSteps.h"
#include "game/tutorials/fight/TutorialArrows.h"

namespace game {

ENGINE_COMPONENT(GearTutorial);
ENGINE_COMPONENT(OpenCardPackTutorial);
ENGINE_COMPONENT(CashToBulletTutorial);

namespace {

using tutorialArrows::arrowOnFirstEntry;
using tutorialArrows::arrowUnder;
using tutorialArrows::capoInventoryArrowParent;
using tutorialArrows::ownedCards;
using tutorials::hide;

// These paths must match the names of the objects in the scene. Some serve only as a place for an
// arrow, while gearPage and chooseGearPanel are also used to tell whether a screen is there.
constexpr std::string_view gearTabArrowParent = "CapoProfilePanel(Clone)/GearPanelButton/TutorialArrowParent";
constexpr std::string_view firstSlotArrowParent =
    "CapoProfilePanel(Clone)/GearPanel/GearPanel/GearSelectionPanel/GearSelectionPanel01/TutorialArrowParent";
constexpr std::string_view gearPage = "CapoProfilePanel(Clone)/GearPanel";
constexpr std::string_view chooseGearPanel = "CapoProfilePanel(Clone)/GearPanel/ChoseGearPanel";
constexpr std::string_view freeCards =
    "CapoProfilePanel(Clone)/GearPanel/ChoseGearPanel/GearSelectionScrollView/Viewport/Content";

constexpr std::string_view emptyCollectionArrowParent = "GearPanel/NoGearPanel/Button/TutorialArrowParent";
constexpr std::string_view firstPackArrowParent =
    "GearInventory/ShopScrollView/Viewport/GearInventoryGrid/Pack01/TutorialArrowParent";
constexpr std::string_view cashButtonArrowParent =
    "GearInventory/PurchasePanel/BottomNav/CashButton/TutorialArrowParent";

constexpr std::string_view newYorkExchangeArrowParent =
    "BulletShop(Clone)/InstantBulletsPanel/InstantBulletsScrollView/"
    "Viewport/Content/NYBullet/Button/TutArrowParent";

bool ownsGear() {
    return !GearManager::GetAllOwnedGearCards().empty();
}

// Having exactly the cost is enough.
bool newYorkCanPayFor(double cost) {
    return GameManager::getCashMoney(Location::Location1) >= IdleNumber(cost);
}

// A stage above 0 is taken as proof of an exchange, so one made without the tutorial's help counts
// too.
bool madeNewYorkExchange() {
    return BulletExchange::GetStageForLcoation(Location::Location1) > 0;
}

} // namespace

// Gear.

int GearTutorial::getGearTutorialStep() {
    return GearTutorial::gearTutorialState;
}

void GearTutorial::setGearTutorialStep(int step) {
    // Setting a step from outside also lets update begin, as restoring a save does. The tutorial's
    // own moves write the field directly, since update has already seen the flag by then.
    GearTutorial::gearTutorialState = step;
    fightTutorialSteps::gearInitialized = true;
}

void GearTutorial::update() {
    if (fightTutorialSteps::gearInitialized) checkIfTutorialStepIsCompleted();
}

void GearTutorial::setTutToNextStep() {
    GearTutorial::gearTutorialState = getGearTutorialStep() + 1;
    initializeCurrentTutorialStep();
}

// Steps 0 and 1 have no arrow: they only wait for the tutorial to begin.
void GearTutorial::initializeCurrentTutorialStep() {
    switch (getGearTutorialStep()) {
    case 2: arrowOnCapoInventory = arrowUnder(find(capoInventoryArrowParent)); break;
    case 3: arrowSelectCapo = arrowOnFirstEntry(ownedCards, "TutorialArrowParent"); break;
    case 4: arrowOpenGearsSelectionPanel = arrowUnder(engine::findObject(gearTabArrowParent)); break;
    case 5: arrowOpenGearInventory = arrowUnder(engine::findObject(firstSlotArrowParent)); break;
    case 6: arrowSelectGearFromInventory = arrowOnFirstEntry(freeCards, "EquipPanel/TutorialArrowParent"); break;
    default: break;
    }
}

// The gear screens keep their flags after they close, so a step also looks whether its screen is on show.
bool GearTutorial::isStepDone(int step) {
    switch (step) {
    case 2: return CapoInventoryController::capoInventoryOpen;
    case 3: return CapoProfilePanelController::capoProfilePanelInitialized;
    case 4: return GearPanelController::gearPanelOpen && engine::findObject(gearPage);
    case 5: return ChooseGearPanelController::chooseGearPanelIsOpen && engine::findObject(chooseGearPanel);
    case 6: return ChooseGearPanelController::gearEquipButtonClicked;
    // Steps outside 2 to 6 are never done, so a caller cannot advance through them by mistake.
    default: return false;
    }
}

void GearTutorial::checkIfTutorialStepIsCompleted() {
    const int step = getGearTutorialStep();
    // Step 0 passes to 1 at once, and 1 waits for a gear card. A player who already owns one goes
    // from 0 to 2 in two updates.
    if (step == 0 || (step == 1 && ownsGear())) return setTutToNextStep();
    if (step < 2 || step >= finished) return;

    // A screen that was shut half way, or lost to a restart, is asked for again by its own arrow.
    for (int earlier = 2; earlier < step; ++earlier) {
        // The earliest step that no longer holds wins. At step 5 with the gear page shut, 2 and 3
        // still pass but 4 fails, so the tutorial returns to 4 and points at the gear tab again
        // instead of at a slot nobody can see.
        if (!isStepDone(earlier)) return goBackTo(earlier);
    }
    // A hidden arrow counts as a missing one, so both are set up again while the step waits.
    if (!isStepDone(step)) {
        // After a restart the step's screen is found again.
        if (!arrowOf(step) || !arrowOf(step)->isActive()) initializeCurrentTutorialStep();
        return;
    }

    // The arrow goes before the number changes, and the local step still names the one just
    // finished.
    removeArrowOf(step);
    setTutToNextStep();
    // Wearing a card writes no fight save, which keeps the steps: the finished tutorial writes one, or a restart
    // would ask for the card again.
    if (getGearTutorialStep() == finished) FightSystemPersistency::saveToJson();
}

void GearTutorial::goBackTo(int step) {
    // This has to come before the step is overwritten, or the arrow of the step being left would
    // stay behind.
    removeArrowOf(getGearTutorialStep());
    GearTutorial::gearTutorialState = step;
    initializeCurrentTutorialStep();
}

// Returns the field itself, so destroy works on the member and not on a copy. The default stands
// for step 6, and callers keep to 2 to 6, since another number would also give the last arrow.
engine::Ref<engine::Object>& GearTutorial::arrowOf(int step) {
    switch (step) {
    case 2: return arrowOnCapoInventory;
    case 3: return arrowSelectCapo;
    case 4: return arrowOpenGearsSelectionPanel;
    case 5: return arrowOpenGearInventory;
    default: return arrowSelectGearFromInventory;
    }
}

void GearTutorial::removeArrowOf(int step) {
    // Step 2's arrow is hidden and its reference kept; the others are destroyed.
    if (step == 2)
        hide(arrowOnCapoInventory);
    else
        tutorialArrows::destroy(arrowOf(step));
}

// Card packs.

void OpenCardPackTutorial::describe(engine::Binding<OpenCardPackTutorial>& bind) {
    ENGINE_BIND(gearInventoryTutArrowParent);
}

int OpenCardPackTutorial::getOpenCardPackTutorialStep() {
    return OpenCardPackTutorial::openGearCardPackTutorialState;
}

void OpenCardPackTutorial::setOpenSafeTutorialStep(int step) {
    OpenCardPackTutorial::openGearCardPackTutorialState = step;
    fightTutorialSteps::openCardPackInitialized = true;
}

void OpenCardPackTutorial::update() {
    if (!fightTutorialSteps::openCardPackInitialized) return;
    // Runs once for each component, so a new one sets up the arrow for whatever step was restored.
    if (!stepSetUp) {
        stepSetUp = true;
        initializeCurrentTutorialStep();
    }
    checkIfTutorialStepIsCompleted();
}

void OpenCardPackTutorial::initializeCurrentTutorialStep() {
    const bool inventoryOpen = GearPackInventoryController::gearPackInventoryIsOpen;
    switch (getOpenCardPackTutorialStep()) {
    case 0:
        // Cash and chapter together decide whether the arrow appears. Completing the step asks for
        // the cash and the open shop, not for the chapter.
        if (newYorkCanPayFor(CostToUnlockFirstCardPack) &&
            StoryQuestManager::chapterCounter >= ChapterWhenPanelIsAvailable)
            arrowOnGearInventory = arrowUnder(gearInventoryTutArrowParent);
        break;
    case 1:
        if (!inventoryOpen) return backToStart();
        arrowOnCardPack = arrowUnder(engine::findObject(firstPackArrowParent));
        if (arrowOnCardPack) arrowOnCardPack->setName("OpenCardPackTutorialArrow2");
        break;
    case 2:
        if (!inventoryOpen) return backToStart();
        arrowOnBuyPack = arrowUnder(engine::findObject(cashButtonArrowParent));
        if (arrowOnBuyPack) arrowOnBuyPack->setName("OpenCardPackTutorialArrow3");
        // Marked as soon as the purchase step is set up, before the player has paid.
        platform::preferences().setInt(DraftGearsController::firstPackKey, 1);
        break;
    default: break;
    }
}

// A player without gear finds the pack shop behind the one button of the empty collection, which the arrow on the
// gear button leads to.
void OpenCardPackTutorial::pointAtEmptyCollection() {
    // Without the arrow on the gear button the tutorial is not leading yet, so the empty
    // collection gets none either.
    if (!arrowOnGearInventory) return;
    // Called every frame while step 0 waits. The arrow becomes the parent's child, so counting the
    // children keeps a second one from being added.
    if (const auto parent = engine::findObject(emptyCollectionArrowParent); parent && parent->childCount() == 0)
        arrowUnder(parent);
}

// The pack shop may still be opening when its step begins, and the arrow goes when it closes.
void OpenCardPackTutorial::keepArrow(const engine::Ref<engine::Object>& arrow) {
    // Tries again only while the shop is open, because setting up with a shut shop would send the
    // player back to step 0.
    if (!arrow && GearPackInventoryController::gearPackInventoryIsOpen) initializeCurrentTutorialStep();
}

// A step whose screen is shut when it begins starts over at the gear button.
void OpenCardPackTutorial::backToStart() {
    // Called from within the set-up and calls it again, but this ends after one round: step 0
    // never comes back here.
    setOpenSafeTutorialStep(0);
    initializeCurrentTutorialStep();
}

void OpenCardPackTutorial::checkIfTutorialStepIsCompleted() {
    const int step = getOpenCardPackTutorialStep();
    switch (step) {
    case 0:
        if (!GearPackInventoryController::gearPackInventoryIsOpen || !newYorkCanPayFor(CostToUnlockFirstCardPack)) {
            pointAtEmptyCollection();
            return;
        }
        tutorialArrows::destroy(arrowOnGearInventory);
        break;
    case 1:
        if (!GearPackInventoryController::purchasePanelOpen) return keepArrow(arrowOnCardPack);
        tutorialArrows::destroy(arrowOnCardPack);
        break;
    case 2:
        // Any owned card completes the step, not only one from this purchase.
        if (!ownsGear()) return keepArrow(arrowOnBuyPack);
        if (tutorialReports::isFirstTime(TutorialStep::SafeInventoryOpened))
            tutorialReports::progress(TutorialStep::SafeInventoryOpened, "FightSystem");
        tutorialArrows::destroy(arrowOnBuyPack);
        break;
    default: return;
    }
    // The set-up may put the step back to 0 if the shop has been shut, so the number is written
    // before it and not touched afterwards.
    setOpenSafeTutorialStep(step + 1);
    initializeCurrentTutorialStep();
    // Compares the step just completed, so the save is written once, when 2 becomes 3 and the
    // tutorial ends.
    if (step == 2) FightSystemPersistency::saveToJson();
}

// Cash for bullets.

void CashToBulletTutorial::describe(engine::Binding<CashToBulletTutorial>& bind) {
    ENGINE_BIND(bulletsPanelTutArrow);
}

int CashToBulletTutorial::GetTutStep() {
    return CashToBulletTutorial::bulletToCashConversionStep;
}

void CashToBulletTutorial::SetTutStep(int step) {
    CashToBulletTutorial::bulletToCashConversionStep = step;
    fightTutorialSteps::cashToBulletInitialized = true;
}

void CashToBulletTutorial::update() {
    if (!fightTutorialSteps::cashToBulletInitialized) return;
    // Conditions are looked at about once a second, in unscaled time, so a slowed or paused game
    // clock does not delay them. The timer starts at 1, which lets the first update check at once.
    timer += engine::clock().unscaledDeltaTime();
    if (timer < 1) return;
    timer = 0;
    checkIfTutorialStepIsCompleted();
}

void CashToBulletTutorial::setTutToNextStep() {
    CashToBulletTutorial::bulletToCashConversionStep = GetTutStep() + 1;
    initializeCurrentTutorialStep();
}

void CashToBulletTutorial::initializeCurrentTutorialStep() {
    switch (GetTutStep()) {
    case 2: tutorials::show(bulletsPanelTutArrow, true); break;
    case 3: arrowConvertCash = arrowUnder(engine::findObject(newYorkExchangeArrowParent)); break;
    default: break;
    }
}

void CashToBulletTutorial::checkIfTutorialStepIsCompleted() {
    switch (GetTutStep()) {
    case 0: setTutToNextStep(); break;
    case 1:
        // All four must hold in the same check: at least 17400 in New York cash, the chapter
        // reached, no exchange made yet and no rare safe waiting. Until then the step stays at 1
        // and shows nothing.
        if (GameManager::hasEnoughCashMoneyInLocationToRemove(CostOfFirstConversion, Location::Location1) &&
            StoryQuestManager::chapterCounter >= ChapterWhenPanelIsAvailable && !madeNewYorkExchange() &&
            ShopItemsManager::getSafeAmount(SafeRarityTypes::RareSafe) == 0)
            setTutToNextStep();
        break;
    case 2:
        if (!BulletShopPanelController::bulletShopOpen) {
            // Shown again after a restart.
            tutorials::show(bulletsPanelTutArrow, true);
            return;
        }
        hide(bulletsPanelTutArrow);
        setTutToNextStep();
        break;
    case 3:
        // The exchange is asked about before the shop, so a player who has made it and shut the
        // shop finishes instead of being sent back.
        if (!madeNewYorkExchange()) {
            // The arrow goes with the shop: a shut shop is asked for again.
            if (!BulletShopPanelController::bulletShopOpen) {
                // Back at 2 the set-up shows the panel's arrow again, and opening the shop leads
                // to 3 once more.
                CashToBulletTutorial::bulletToCashConversionStep = 2;
                initializeCurrentTutorialStep();
            } else if (!arrowConvertCash) {
                initializeCurrentTutorialStep();
            }
            return;
        }
        // With no arrow of its own to destroy, the tutorial switches off the place where the arrow
        // sits, provided the shop is open.
        if (arrowConvertCash) {
            tutorialArrows::destroy(arrowConvertCash);
        } else if (const auto parent = engine::findObject(newYorkExchangeArrowParent);
                   parent && BulletShopPanelController::bulletShopOpen) {
            parent->setActive(false);
        }
        setTutToNextStep();
        break;
    default: break;
    }
}

} // namespace game
