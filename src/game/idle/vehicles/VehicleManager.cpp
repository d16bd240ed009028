/*
 * Holds the owned vehicles in one shared list and moves that list to and from its save file.
 * Vehicles are matched by name throughout. Loading replaces the list in memory, so changes not yet
 * saved are lost when a record is found.
 */
#include "game/idle/vehicles/VehicleManager.h"

#include "engine/Engine.h"
#include "game/foundation/saves/SaveHooks.h"
#include "game/foundation/saves/SaveLoadManager.h"
#include "game/foundation/util/VexLogger.h"

#include <fmt/format.h>

namespace game {

namespace {

struct VehicleSaveData {
    std::vector<Vehicle> savedVehicleList;

    SAVED_FIELDS(savedVehicleList)
};

bool& wasLoaded = engine::state(false);

// Before the first load the list may still be empty, and saving it then would overwrite the
// player's file.
void saveIfLoaded() {
    if (wasLoaded) VehicleManager::saveToJSON();
}

const AddSaveHooks saveHooks({.saveBeforeUpload = &saveIfLoaded});

// Gives the first match or null. The pointer holds until the list grows or is loaded again.
Vehicle* ownedNamed(std::string_view name) {
    auto& owned = VehicleManager::availableVehicleList;
    const auto match = std::ranges::find(owned, name, &Vehicle::name);
    return match == owned.end() ? nullptr : &*match;
}

} // namespace

ENGINE_COMPONENT(VehicleManager);

void VehicleManager::loadFromJSON() {
    // Set even if there is no record, so that a new player's list is saved before an upload too.
    wasLoaded = true;
    if (auto record = SaveLoadManager::LoadFromJSon<VehicleSaveData>(FileType::Vehicle))
        availableVehicleList = std::move(record->savedVehicleList);
}

void VehicleManager::saveToJSON() {
    SaveLoadManager::SaveToJSon(FileType::Vehicle, VehicleSaveData{availableVehicleList});
}

// Returns copies, so changing them leaves the owned vehicles alone. An owned vehicle whose name is
// not in the catalogue does not appear.
std::vector<Vehicle> VehicleManager::getAllVehicles() {
    std::vector<Vehicle> all{{.name = "1940 Ford Coupé"}};
    for (Vehicle& vehicle : all) {
        if (const Vehicle* owned = ownedNamed(vehicle.name)) vehicle = *owned;
    }
    return all;
}

Vehicle* VehicleManager::getVehicleFromAvailableList(std::string_view name) {
    if (Vehicle* owned = ownedNamed(name)) return owned;

    VexLogger::Error(fmt::format("Didn't find ownedVehicle with name = {}", name));
    return nullptr;
}

// Neither adds an unknown name nor saves; the caller saves afterwards.
void VehicleManager::SetVehicleInList(const Vehicle& vehicle) {
    for (Vehicle& owned : availableVehicleList) {
        if (owned.name == vehicle.name) owned = vehicle;
    }
}

// Doesn't look for the name first, so a second call with it adds a second entry. The new vehicle
// starts out unused, with no scene.
void VehicleManager::addNewVehicleWithDefinedValues(std::string name, int spriteIndex, Vehicle::VehicleTypes type,
                                                    bool isUnlocked) {
    availableVehicleList.push_back(
        {.spriteIndex = spriteIndex, .name = std::move(name), .isUnlocked = isUnlocked, .vehicleType = type});
    saveToJSON();
}

} // namespace game
