#pragma once

#include "game/foundation/panels/PanelControllerBase.h"

namespace game {

struct Vehicle;

/// The garage: the business's own car, the vehicles that the player owns, and those still locked.
class VehicleInventoryController : public PanelControllerBase {
public:
    static void describe(engine::Binding<VehicleInventoryController>& bind);

    /// Marks it as this business's car, beside any others already marked here, and saves.
    void activateVehicle(Vehicle vehicle);
    /// Leaves this business to its own car, and saves.
    void activateDefaultVehicle();
    /// As "Bank - Hollywood".
    static std::string getSceneNameFromSceneId(const std::string& sceneId);

private:
    void start() override;
    void showVehicles();
    void addDefaultVehicle();
    void instantiateNewVehiclePrefab(engine::Object& parent, const Vehicle& vehicle);

    engine::Ref<engine::Object> ownedVehiclePanel;
    engine::Ref<engine::Object> notOwnedVehiclePanel;
};

} // namespace game
