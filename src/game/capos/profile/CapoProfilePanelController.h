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

    /// `position` is the capo's place in `CapoManager::getCaposByRank`. A locked capo is not owned, and only shown.
    void OpenPanel(const CapoPtr& capo, int position, bool locked);
    void OnExitButtonClicked() override;
    /// The exit of the gear page.
    void CloseCapoInventoryPanel() { OnExitButtonClicked(); }

    void onLeftButtonClicked() { turnPage(-1); }
    void onRightButtonClicked() { turnPage(1); }
    void openGearPanel();
    void openCapoPanel();

private:
    void onCreate() override;
    void onDestroy() override;

    void showControls();
    void SetCapoStats();
    void showPortrait();
    void showAttributes();
    void turnPage(int step);
    void showGearPage(bool shown);
    void onLevelledUp();
    void celebrate();

    CapoPtr currentCapo;
    int counter = 0;
    bool isLocked = false;
};

} // namespace game
