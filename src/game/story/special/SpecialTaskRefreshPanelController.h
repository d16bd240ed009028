#pragma once

#include "game/foundation/panels/PanelControllerBase.h"

namespace game {

/// Offers another special quest, once in four hours. `SpecialQuestRenewal` listens to the same button and does the
/// rest.
class SpecialTaskRefreshPanelController : public PanelControllerBase {
public:
    static void describe(engine::Binding<SpecialTaskRefreshPanelController>& bind);

    bool IsButtonReady() const { return secondsLeft() < 0; }
    void FreeButtonClick();

private:
    void onCreate() override;
    void update() override;
    float secondsLeft() const;

    /// Ticks of the local clock.
    std::int64_t lastButtonClick = 0;
};

} // namespace game
