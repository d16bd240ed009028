#pragma once

#include "engine/base/State.h"
#include "game/capos/collection/Capo.h"
#include "game/foundation/panels/PanelControllerBase.h"

namespace game {

/// One capo up close, with the ways to make it stronger: levels, stars and, on a second page, gear.
class CapoProfilePanelController : public PanelControllerBase {
public:
    static inline bool& capoProfilePanelOpen = engine::state(false);
    static inline bool& capoProfilePanelInitialized = engine::state(false);

    static void describe(engine::Binding<CapoProfilePanelController>& bind);
    static bool isCapoProfilePanelOpen() { return capoProfilePanelOpen; }
    static bool IsCapoProfilePanelInitialzed() { return capoProfilePanelInitialized; }
    static void SetCapoProfilePanelState(bool state) { capoProfilePanelOpen = capoProfilePanelInitialized = state; }

    /// `position` is the capo's place in `CapoManager::getCaposByRank`. A locked capo is not owned, and only shown.
    void OpenPanel(const CapoPtr& capo, int position, bool locked);
    void OnExitButtonClicked() override;
    /// The exit of the gear page.
    void CloseCapoInventoryPanel() { OnExitButtonClicked(); }

    void onLeftButtonClicked() { turnPage(-1); }
    void onRightButtonClicked() { turnPage(1); }
    void openGearPanel();
    void openCapoPanel();
    void onStarUpgradeButtonClicked(const CapoPtr& capo);
    /// After a level or a star: the values anew, with a flourish.
    void UpdateStats(const CapoPtr& capo);
    void triggerUpgradeStarLevelEffect();
    /// Without gear; 0 when the chosen step would pass the last level.
    double getHpValueForNextLevel() const;
    double getFpValueForNextLevel() const;

private:
    void onCreate() override;
    void onDestroy() override;

    void showControls();
    void SetCapoStats();
    void showPortrait();
    void UpdateText();
    void setExclamationMarkState(const Capo& capo);
    void showAttributes();
    void turnPage(int step);
    void OnChangeShownCapoEvent();
    void showGearPage(bool shown);
    void onLevelledUp();
    void onStarRaised();
    /// Only landing on the very level counts; a step that jumps over it shows nothing.
    static bool isSkillUpgraded(const Capo& capo);
    /// The capo with the chosen step of levels more.
    Capo nextLevelOf() const;

    CapoPtr currentCapo;
    int counter = 0;
    bool isLocked = false;
};

} // namespace game
