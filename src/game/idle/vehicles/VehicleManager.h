#pragma once

#include "engine/base/Record.h"
#include "engine/base/State.h"
#include "engine/core/Component.h"

namespace game {

/// A collector's car that can be marked as a business's own. It changes nothing in the economy.
struct Vehicle {
    enum class VehicleTypes { RacingCar, Limousine };

    bool isInUse = false;
    std::string activeScene{};
    int spriteIndex = 0;
    /// It identifies the vehicle.
    std::string name{};
    bool isUnlocked = false;
    VehicleTypes vehicleType = VehicleTypes::RacingCar;

    SAVED_FIELDS(isInUse, activeScene, spriteIndex, name, isUnlocked, vehicleType)
};

/// The vehicles that the player owns, and their save file. The component on a business's "Scripts" reads that file.
class VehicleManager : public engine::Component {
public:
    static inline auto& availableVehicleList = engine::state<std::vector<Vehicle>>();

    static void loadFromJSON();
    static void saveToJSON();

    /// The catalogue, with the owned vehicle in place of each that the player has.
    static std::vector<Vehicle> getAllVehicles();
    /// Null, after an error in the log, if it is not owned.
    static Vehicle* getVehicleFromAvailableList(std::string_view name);
    /// Puts the vehicle in place of each owned one of its name.
    static void SetVehicleInList(const Vehicle& vehicle);

    /// Saves.
    static void addNewVehicleWithDefinedValues(std::string name, int spriteIndex, Vehicle::VehicleTypes type,
                                               bool isUnlocked);

private:
    void onCreate() override { loadFromJSON(); }
};

} // namespace game
