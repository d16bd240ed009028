/*
 * Fills the overview with the rate of each stage, colours the one that holds the business back and
 * offers shortcuts to the level panels, the managers and the defence against a raid. `start` wires
 * the buttons once, while `update` reads the hub anew and repaints rates, colours and the
 * managers' button. Each row is found through `rowOf`, by the name of its stage. The raid marks
 * are not part of `update`: they change when `activateAttackPanel` is called.
 */
#include "game/idle/overview/IdleOverviewPanelController.h"

#include "engine/animation/Animator.h"
#include "game/fight/raids/CapoAttackController.h"
#include "game/foundation/Foundation.h"
#include "game/idle/IdleManager.h"
#include "game/idle/overview/Bottleneck.h"
#include "game/idle/units/ElevatorController.h"
#include "game/idle/units/IdleBase.h"
#include "game/idle/units/MoneyTransportController.h"
#include "game/idle/values/Bonuses.h"

namespace game {

namespace {

using engine::Button;
using engine::Text;

/// In the order in which a raid is looked for.
constexpr std::array stages{IdleType::Elevator, IdleType::Base, IdleType::Floor};

void defend() {
    scripts<CapoAttackController>().onFightButtonClicked();
}

} // namespace

ENGINE_COMPONENT(IdleOverviewPanelController);

void IdleOverviewPanelController::describe(engine::Binding<IdleOverviewPanelController>& bind) {
    bind.inherit<PanelControllerBase>();
    ENGINE_BIND(severeColor, slowColor, fineColor);
}

void IdleOverviewPanelController::start() {
    IdleManager& hub = *IdleManager::current();
    hub.CalculateIdleCash();
    get<engine::Animator>("FloorIdlePanel").setBool(hub.isDeliverMode() ? "isDelivery" : "isProduction", true);

    onTap(this, rowOf(IdleType::Base).get<Button>("OpenButton"), &IdleOverviewPanelController::onBaseButtonClicked);
    onTap(this, rowOf(IdleType::Elevator).get<Button>("OpenButton"),
          &IdleOverviewPanelController::onElevatorButtonClicked);
    onTap(this, "ActivateButton", &IdleOverviewPanelController::activateAllManagers);
    // Each row gets the handler, whichever stage is raided now, because the marked row can change
    // later without the buttons being wired again.
    for (const IdleType stage : stages)
        rowOf(stage).get<Button>("AttackPanel/DefendButton").onClick.add(this, &defend);
    activateAttackPanel();
}

void IdleOverviewPanelController::onBaseButtonClicked() {
    IdleManager::current()->transport().OnLevelButtonClicked();
}

void IdleOverviewPanelController::onElevatorButtonClicked() {
    IdleManager::current()->elevator().OnLevelButtonClicked();
}

void IdleOverviewPanelController::activateAttackPanel() {
    // The first raided stage in the order of `stages` wins, so at most one row is marked. With no
    // raid the iterator is at the end and must not be dereferenced, hence the check before the
    // comparison below.
    const auto raided = std::ranges::find_if(stages, &bonuses::isRaided);
    for (const IdleType stage : stages)
        rowOf(stage).child("AttackPanel").setActive(raided != stages.end() && stage == *raided);
}

void IdleOverviewPanelController::update() {
    // The stages' rates hold the video boost already, so it shows twice here.
    const IdleManager& hub = *IdleManager::current();
    const double boosts = hub.getTotalBoostsFactor(true, true);
    const auto show = [&](IdleType stage, double rate) {
        rowOf(stage).get<Text>("Value").setText(shortAmount(rate * boosts) + localize("perSecond"));
    };
    show(IdleType::Base, hub.currentBaseIdleCash);
    show(IdleType::Elevator, hub.currentElevatorIdleCash);
    show(IdleType::Floor, hub.currentFloorIdleCash);

    // The rates go in without `boosts`; a factor common to all three would not change how they
    // compare.
    setLowestProductionColor(hub.currentBaseIdleCash, hub.currentElevatorIdleCash, hub.currentFloorIdleCash);
    // Checked on each update because managers become ready, or stop being so, while the panel is
    // open.
    get<Button>("ActivateButton").setInteractable(!readyManagers().empty());
}

void IdleOverviewPanelController::setLowestProductionColor(double base, double elevator, double floors) {
    const bool delivers = IdleManager::current()->isDeliverMode();
    const std::optional<Bottleneck> bottleneck = Bottleneck::find(base, elevator, floors, delivers);
    // With no verdict the hint and the colours stay as they were last set.
    if (!bottleneck) return;

    get<Text>("InfoText").setText(localize(bottleneck->hintKey));
    for (const IdleType stage : stages) {
        Text& value = rowOf(stage).get<Text>("Value");
        // An empty `stage` equals no row, so then each row falls through to the fine colour. In
        // deliver mode, when a stage is named, the other rows keep the colour they have.
        if (stage == bottleneck->stage)
            value.setColor(bottleneck->isSevere ? severeColor : slowColor);
        else if (!delivers || !bottleneck->stage)
            value.setColor(fineColor);
    }
}

void IdleOverviewPanelController::activateAllManagers() {
    // The list is complete before the first effect starts, so the changes of phase do not disturb
    // the loop.
    for (ManagerObject* manager : readyManagers())
        IdleManager::startEffectOf(*manager);
}

std::vector<ManagerObject*> IdleOverviewPanelController::readyManagers() {
    std::vector<ManagerObject*> ready;
    for (const auto& unit : IdleManager::current()->openUnits()) {
        // Asks for the hired manager rather than `getManager()`, so super managers are left out.
        // The pointers lead into the units' manager lists and hold only until such a list changes.
        ManagerObject* manager = unit->getIdleManagerIdle().getHiredManager();
        if (manager && manager->phase() == ManagerObject::Phase::Ready) ready.push_back(manager);
    }
    return ready;
}

engine::Object& IdleOverviewPanelController::rowOf(IdleType stage) const {
    // The stage's enumerator name is part of the path, so renaming one means renaming its panel in
    // the scene too.
    return child("FloorIdlePanel/" + engine::enumName(stage) + "EarningsPanel");
}

} // namespace game
