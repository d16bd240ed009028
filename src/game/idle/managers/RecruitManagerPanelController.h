#pragma once

#include "engine/base/State.h"
#include "game/foundation/panels/IStartDialog.h"
#include "game/foundation/panels/PanelControllerBase.h"
#include "game/idle/managers/ManagerObject.h"

namespace game {

class IdleBase;
class IdlePropsBaseClass;
class SellManagerPanelController;

/// The staffing of one unit: who runs it, who else could, by effect, and the hiring of one more.
class RecruitManagerPanelController : public PanelControllerBase, public IStartDialog<engine::Ref<IdleBase>> {
public:
    static inline bool& IsManagerPanelOpen = engine::state(false);
    /// The tab that was opened last is the super managers'.
    static inline bool& isSuperManagerPanelOpen = engine::state(false);
    /// A super manager has been assigned since the game started.
    static inline bool& isSuperManagerActive = engine::state(false);

    static void describe(engine::Binding<RecruitManagerPanelController>& bind);
    void startDialog(engine::Ref<IdleBase> unit) override;
    void OnExitButtonClicked() override;
    IdleType getIdleTypeOpenedInManagerScene() const;
    /// False until the panel has been given its unit.
    bool showsUnit() const { return static_cast<bool>(idleInUse); }

    /// After any change of staff: recomputes the cash rate, saves and fills the lists anew.
    void staffChanged();

private:
    using Effect = ManagerObject::Effect;

    void update() override;
    void onDestroy() override { IsManagerPanelOpen = false; }

    /// `Effect::None` stands for the super managers' tab.
    void OnEffectButtonClicked(Effect effect);
    void refreshPanelInfos();
    void showAssigned();
    int listHiredManagers();
    int listSuperManagers();
    engine::Object& addCard(engine::Object& list, const ManagerObject& manager);
    void offerSale(engine::Object& card, int index);
    void OnHireButtonClicked();
    void onSuperManagerInventoryButtonClicked();
    /// Takes the manager or super manager off the unit.
    void OnAssignedManagerAssignButtonClicked();
    /// By the place in the unit's list of hired managers.
    void OnUnassignedManagerAssignButtonClicked(int managerIndex);
    /// By the place among the super managers owned for this kind of unit.
    void OnUnassignedSuperManagerAssignButtonClicked(int ownedIndex);
    void reportHire() const;
    IdlePropsBaseClass& staff() const;

    engine::Ref<SellManagerPanelController> sellPanelController;
    engine::Ref<engine::Object> assignedSlot;
    engine::Ref<engine::Object> panelGrid;

    engine::Ref<IdleBase> idleInUse;
    std::vector<std::pair<Effect, engine::Ref<engine::Object>>> tabs;
    Effect currentlyActiveEffect = Effect::UpgradeCostDecrease;
};

} // namespace game
