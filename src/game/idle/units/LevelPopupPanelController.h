#pragma once

#include "engine/graphics/Sprite.h"
#include "game/foundation/panels/IStartDialog.h"
#include "game/foundation/panels/PanelControllerBase.h"
#include "game/foundation/util/TickTimer.h"
#include "game/idle/state/IdleType.h"

namespace game {

class IdleBase;

/// The panel that sells a unit's levels, and shows what they bring. Its arrows walk round the units of the business.
class LevelPopupPanelController : public PanelControllerBase, public IStartDialog<engine::Ref<IdleBase>> {
public:
    static void describe(engine::Binding<LevelPopupPanelController>& bind);
    void startDialog(engine::Ref<IdleBase> unit) override;

private:
    void start() override;
    void update() override;

    /// The amount of levels that the next upgrade buys, `IdleBase::maxAmount` for as many as the cash allows.
    void OnUpgradeFactorSwitchButtonClicked(int amount);
    void updateUpgradeStats();
    void showBoostProgress();
    void showBuyAmount();
    void showStats();
    void showStat(engine::Object& row, double now, double afterwards, bool isRate) const;
    double shownValue(IdleTypeIds id, int level) const;

    void OnUpgradeButtonClicked();
    void trackFirstUpgrades() const;
    /// The round goes down the floors, then to the base and the elevator.
    void OnNextButtonClicked() { walk(1); }
    void OnPreviousButtonClicked() { walk(-1); }
    void walk(int steps);
    void OnCallCardPanelButton();
    void OpenCarScene();

    /// By value id, from `MOVE_TIME` on.
    std::vector<engine::Sprite> statIcons;
    engine::Ref<IdleBase> idleBase;
    TickTimer ticker{0.3f};
};

} // namespace game
