#pragma once

#include "game/foundation/panels/PanelControllerBase.h"

namespace game {

/// Offers another special quest, once in four hours. `SpecialQuestRenewal` listens to the button, shows the video and
/// swaps the quest; the four hours start only with the swap, so that a video that fails costs no wait.
class SpecialTaskRefreshPanelController : public PanelControllerBase {
public:
    static void describe(engine::Binding<SpecialTaskRefreshPanelController>& bind);

    static bool IsButtonReady() { return secondsLeft() < 0; }
    /// Starts the four hours again.
    static void FreeButtonClick();

private:
    void onCreate() override;
    void update() override;
    static float secondsLeft();
};

} // namespace game
