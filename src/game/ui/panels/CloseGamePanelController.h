#pragma once

#include "game/foundation/panels/PanelControllerBase.h"

namespace game {

/// Asks whether to quit. The back key brings it up while no panel is open.
class CloseGamePanelController : public PanelControllerBase {
public:
    static void describe(engine::Binding<CloseGamePanelController>& bind);

    void closeApplication();

private:
    void onDestroy() override;
};

} // namespace game
