#pragma once

#include "game/foundation/panels/PanelControllerBase.h"

namespace game {

struct Vehicle;

/// The garage: the business's own car, the vehicles that the player owns, and those still locked.
class VehicleInventoryController : public PanelControllerBase {
public:
    static void describe(engine::Binding<VehicleInventoryController>& bind);

private:
    void start() override { showVehicles(); }
    void showVehicles();
    void addDefaultVehicle();
    void addEntry(engine::Object& list, const Vehicle& vehicle);

    engine::Ref<engine::Object> ownedVehiclePanel;
    engine::Ref<engine::Object> notOwnedVehiclePanel;
};

} // namespace game
