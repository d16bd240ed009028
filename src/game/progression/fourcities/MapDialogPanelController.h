#pragma once

#include "game/foundation/panels/PanelControllerBase.h"
#include "game/foundation/util/IdleNumber.h"

namespace game {

class MapController;

/// The four-city map's dialog for buying a business. Left alone, it closes after five minutes.
class MapDialogPanelController : public PanelControllerBase {
public:
    static void describe(engine::Binding<MapDialogPanelController>& bind);

    void open();
    void showPrice(IdleNumber cost, bool isAffordable) const;
    void OnExitButtonClicked() override;

private:
    void start() override;
    engine::Routine timeOut();

    engine::Ref<MapController> _mapController;
    engine::RoutineHandle waiting;
};

} // namespace game
