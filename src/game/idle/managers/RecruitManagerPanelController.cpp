/*
 * Runs the dialog in which one unit's managers are hired, assigned, unassigned and offered for
 * sale. `startDialog` stores the unit that everything else reads through `staff()`, fills the tabs
 * and opens the first one. A tab sets the effect to filter by, and `refreshPanelInfos` then
 * rebuilds the assigned card and the list. Each action changes the staff first and then calls
 * `staffChanged`, which recomputes, saves and redraws.
 */
#include "game/idle/managers/RecruitManagerPanelController.h"

#include "engine/widgets/ScrollView.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/online/analytics/AttributionStart.h"
#include "game/foundation/state/GameSceneManager.h"
#include "game/idle/FirstLessons.h"
#include "game/idle/IdleManager.h"
#include "game/idle/managers/ManagerCard.h"
#include "game/idle/managers/ManagerLooks.h"
#include "game/idle/managers/SellManagerPanelController.h"
#include "game/idle/managers/SuperManagerController.h"
#include "game/idle/units/IdleBase.h"
#include "game/shop/Payments.h"
#include "game/story/QuestReport.h"
#include "game/story/StoryQuestManager.h"
#include "game/ui/widgets/PriceButton.h"

namespace game {

namespace {

using engine::Button;
using engine::Text;

// The super managers' tab appears from chapter 12 on.
constexpr int lastChapterWithoutSuperManagers = 11;

} // namespace

ENGINE_COMPONENT(RecruitManagerPanelController);

void RecruitManagerPanelController::describe(engine::Binding<RecruitManagerPanelController>& bind) {
    bind.inherit<PanelControllerBase>();
    ENGINE_BIND(sellPanelController, assignedSlot, panelGrid);
}

void RecruitManagerPanelController::startDialog(engine::Ref<IdleBase> unit) {
    // Must come first: `staff()` and the lists below go through this reference.
    idleInUse = unit;
    IsManagerPanelOpen = true;
    get<Text>("TitlePanel/Title").setText(unit->getBaseTitle() + " " + localize("Manager"));

    const bool isFloor = unit->getIdleType() == IdleType::Floor;
    // Floors get the earning effect and other units the loading one. Both use the tab object
    // called "EarnSpeed", which is why its icon is set below.
    const Effect speed = isFloor ? Effect::EarnSpeedIncrease : Effect::LoadSpeedIncrease;
    engine::Object& tabBar = child("UnassignedManagerPanel/ManagerBoosts");
    tabs = {{Effect::UpgradeCostDecrease, tabBar.child("CostReduction")},
            {speed, tabBar.child("EarnSpeed")},
            {Effect::MoveSpeedIncrease, tabBar.child("MoveSpeed")},
            {Effect::CapacityIncrease, tabBar.child("Capacity")},
            {Effect::None, tabBar.child("SuperManager")}};
    // The effect is captured by value, since the loop's reference is gone by the time of a tap.
    for (const auto& [effect, tab] : tabs)
        tab->get<Button>().onClick.add(this, [this, effect] { OnEffectButtonClicked(effect); });
    tabBar.get<engine::Image>("EarnSpeed/Icon").setSprite(managerLooks::effectIcon(speed));
    // On a floor the tab is hidden but stays in `tabs`, so the loop over them needs no special
    // case.
    tabBar.child("Capacity").setActive(!isFloor);
    tabBar.child("SuperManager").setActive(StoryQuestManager::chapterCounter > lastChapterWithoutSuperManagers);

    onTap(this, "HireManagerPanel/HireButton", &RecruitManagerPanelController::OnHireButtonClicked);
    onTap(this, "HireSuperManagerPanel/HireButton",
          &RecruitManagerPanelController::onSuperManagerInventoryButtonClicked);
    // Has to follow the filling of `tabs`, as it marks the selected one; it also draws the lists
    // for the first time.
    OnEffectButtonClicked(Effect::UpgradeCostDecrease);
    // Sets the price and the arrow now, without waiting for the next regular update.
    update();
}

void RecruitManagerPanelController::OnExitButtonClicked() {
    // `onDestroy` clears the flag too, which covers a panel that goes away without this button.
    IsManagerPanelOpen = false;
    closePanel();
}

IdleType RecruitManagerPanelController::getIdleTypeOpenedInManagerScene() const {
    // Needs a unit, so callers should ask `showsUnit()` before.
    return idleInUse->getIdleType();
}

void RecruitManagerPanelController::update() {
    // Updates can come before `startDialog` has supplied a unit, and `staff()` would then have
    // nothing to go through.
    if (!idleInUse) return;

    // The arrow asks for three things at once: the lesson is at its hiring step, the unit has no
    // hired manager, and the price can be paid.
    const bool isLesson = firstLessons::step() == firstLessons::hiringManagers && !staff().getHiredManager();
    engine::Object& button = child("HireManagerPanel/HireButton");
    auto& hire = button.get<PriceButton>();
    hire.setPrice(staff().getManagerBuyPrice());
    button.child("TutorialArrow").setActive(isLesson && hire.canBePaid());
}

void RecruitManagerPanelController::OnEffectButtonClicked(Effect effect) {
    currentlyActiveEffect = effect;
    // `None` has a heading of its own below, because it stands for a tab here and not for an
    // effect.
    isSuperManagerPanelOpen = effect == Effect::None;
    for (const auto& [itsEffect, tab] : tabs)
        tab->child("Selected").setActive(itsEffect == effect);

    const std::string heading = isSuperManagerPanelOpen ? localize("SuperManager") : managerLooks::effectName(effect);
    get<Text>("UnassignedManagerPanel/Heading/Text").setText(heading);
    child("HireManagerPanel").setActive(!isSuperManagerPanelOpen);
    child("HireSuperManagerPanel").setActive(isSuperManagerPanelOpen);
    // Only opening a tab resets the scroll position; a refresh through `staffChanged` does not
    // touch it.
    panelGrid->findInParents<engine::ScrollView>()->setVerticalPosition(1);
    refreshPanelInfos();
}

void RecruitManagerPanelController::staffChanged() {
    IdleManager::current()->CalculateIdleCash();
    SaveLoadManager::Save();
    refreshPanelInfos();
}

void RecruitManagerPanelController::refreshPanelInfos() {
    showAssigned();
    // The cards are made anew and not patched, because their buttons hold list indices that a
    // change of staff can make stale.
    panelGrid->destroyChildren();
    const int listed = isSuperManagerPanelOpen ? listSuperManagers() : listHiredManagers();
    // Two notices exclude each other: one for a unit without any hired managers, and one for a tab
    // with nothing to list. The super managers' tab can show only the second.
    const bool hasNeverHired = staff().GetManagerList().empty() && !isSuperManagerPanelOpen;
    child("UnassignedManagerPanel/NoManagerBoughtPanel").setActive(hasNeverHired);
    child("UnassignedManagerPanel/NoManagerText").setActive(listed == 0 && !hasNeverHired);
}

void RecruitManagerPanelController::showAssigned() {
    const ManagerObject* manager = staff().getManager();
    assignedSlot->destroyChildren();
    child("Vacancy").setActive(!manager);
    if (!manager) return;

    // The card is the same one that the lists use; its assign button is relabelled and wired to
    // take the manager off instead.
    engine::Object& card = addCard(*assignedSlot, *manager);
    card.get<Text>("AssignButton/Text").setText(localize("Unassign"));
    card.get<engine::Image>("AssignButton").setSprite("kit/buttonBlue");
    onTap(this, card.get<Button>("AssignButton"), &RecruitManagerPanelController::OnAssignedManagerAssignButtonClicked);
    // For a super manager this index is never used, as `ManagerCard` hides his sell button.
    offerSale(card, staff().managerIndex);
}

int RecruitManagerPanelController::listHiredManagers() {
    const auto& managers = staff().GetManagerList();
    const bool isFloor = idleInUse->getIdleType() == IdleType::Floor;

    int listed = 0;
    // Goes from the end of the list to its start. The cards carry the index in the whole list, not
    // their place among those shown, so filtering does not upset it.
    for (auto index = static_cast<int>(managers.size()) - 1; index >= 0; --index) {
        const ManagerObject& manager = managers[static_cast<std::size_t>(index)];
        // An index can be in use by any of the floors, so all of them are asked, while another
        // unit compares it with its own manager only.
        const bool isAtWork =
            isFloor ? IdleManager::current()->isAnyFloorManagerUsing(index) : index == staff().managerIndex;
        if (isAtWork || manager.effectType != currentlyActiveEffect) continue;

        engine::Object& card = addCard(*panelGrid, manager);
        onTap(this, card.get<Button>("AssignButton"), [this, index] { OnUnassignedManagerAssignButtonClicked(index); });
        offerSale(card, index);
        ++listed;
    }
    return listed;
}

int RecruitManagerPanelController::listSuperManagers() {
    const auto owned = SuperManagerController::getAvailableSuperManagerListForIdleType(idleInUse->getIdleType());

    int listed = 0;
    for (auto index = static_cast<int>(owned.size()) - 1; index >= 0; --index) {
        const SuperManagerObject& manager = *owned[static_cast<std::size_t>(index)];
        // Skipped managers still count in `index`, so it stays a place in the full list of those
        // owned, which is what the assignment expects.
        if (manager.isInUse || manager.isEventManager) continue;

        onTap(this, addCard(*panelGrid, manager).get<Button>("AssignButton"),
              [this, index] { OnUnassignedSuperManagerAssignButtonClicked(index); });
        ++listed;
    }
    return listed;
}

engine::Object& RecruitManagerPanelController::addCard(engine::Object& list, const ManagerObject& manager) {
    engine::Object& card = engine::instantiate("idle/ManagerPanel", list);
    card.get<ManagerCard>().show(manager);
    return card;
}

void RecruitManagerPanelController::offerSale(engine::Object& card, int index) {
    // The unit is looked up at the time of the tap, and the index is the one the card was made
    // with.
    onTap(this, card.get<Button>("SellButton"), [this, index] { sellPanelController->startDialog(*idleInUse, index); });
}

void RecruitManagerPanelController::onSuperManagerInventoryButtonClicked() {
    SceneChangeManager::ReplaceAdditiveScene("SuperManagerInventory");
}

void RecruitManagerPanelController::OnAssignedManagerAssignButtonClicked() {
    staff().unassign();
    staffChanged();
}

void RecruitManagerPanelController::OnUnassignedManagerAssignButtonClicked(int managerIndex) {
    staff().assignManager(managerIndex);
    staffChanged();
}

void RecruitManagerPanelController::OnUnassignedSuperManagerAssignButtonClicked(int ownedIndex) {
    // Set before `staffChanged`, so the flag is already true when the cash rate is recomputed.
    // Unassigning does not clear it.
    isSuperManagerActive = true;
    staff().assignSuperManager(ownedIndex, GameSceneManager::GetSceneId());
    staffChanged();
}

void RecruitManagerPanelController::OnHireButtonClicked() {
    // Read before `setNextManagerBuyPrice` moves the price on, so that the amount paid is also the
    // one handed to the hire.
    const IdleNumber price = staff().getManagerBuyPrice();
    // A failed payment leaves the price and the staff as they were.
    if (!payCash(price)) return;

    staff().setNextManagerBuyPrice();
    const int index = idleInUse->hireManagerAndReturnIndex(price);
    playSound("reward");
    // Opens the tab of the new manager's effect, whichever was open before, so that the list
    // matches what was just hired. `staffChanged` then recomputes and saves.
    OnEffectButtonClicked(staff().GetManagerList().at(static_cast<std::size_t>(index)).effectType);
    staffChanged();
    reportHire();
}

void RecruitManagerPanelController::reportHire() const {
    struct Hire {
        std::string_view lessonEvent;
        TaskType task;
    };
    // By `IdleType`.
    constexpr std::array<Hire, 3> hires{{{"Tutorial15", TaskType::AUTOMATE_FLOOR},
                                         {"Tutorial16", TaskType::AUTOMATE_ELEVATOR},
                                         {"Tutorial17", TaskType::AUTOMATE_BASE}}};

    // Kinds count from 1: a floor, as 1, takes the first row, and a value outside 1 to 3 makes
    // `at` throw.
    const Hire& hire = hires.at(static_cast<std::size_t>(idleInUse->getIdleType()) - 1);
    // The lesson event is sent only during the hiring step, while the two quest reports follow
    // every hire.
    if (firstLessons::step() == firstLessons::hiringManagers) AttributionStart::sendEvent(hire.lessonEvent, "", "13");
    QuestReport::managerHired();
    QuestReport::managerAssigned(hire.task);
}

// Valid only once `startDialog` has set the unit.
IdlePropsBaseClass& RecruitManagerPanelController::staff() const {
    return idleInUse->getIdleManagerIdle();
}

} // namespace game
