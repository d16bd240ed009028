#pragma once

#include "game/foundation/panels/PanelControllerBase.h"

namespace game {

/// The offer of the weekend's event package: what it holds, and a button with its price.
class EventPackagePanelController : public PanelControllerBase {
public:
    static void describe(engine::Binding<EventPackagePanelController>& bind);

    void buyEventPackage();

private:
    void start() override;
    void update() override;
    engine::Routine AwaitConfirmPanel();
};

} // namespace game
