#include "game/idle/vehicles/VehicleManager.h"

#include "engine/Engine.h"
#include "game/foundation/saves/SaveHooks.h"
#include "game/foundation/saves/SaveLoadManager.h"

namespace game {

namespace {

struct VehicleSaveData {
    std::vector<Vehicle> savedVehicleList;

    SAVED_FIELDS(savedVehicleList)
};

bool& wasLoaded = engine::state(false);

void saveIfLoaded() {
    if (wasLoaded) VehicleManager::saveToJSON();
}

const AddSaveHooks saveHooks({.saveBeforeUpload = &saveIfLoaded});

} // namespace

ENGINE_COMPONENT(VehicleManager);

void VehicleManager::loadFromJSON() {
    wasLoaded = true;
    if (auto record = SaveLoadManager::LoadFromJSon<VehicleSaveData>(FileType::Vehicle))
        availableVehicleList = std::move(record->savedVehicleList);
}

void VehicleManager::saveToJSON() {
    SaveLoadManager::SaveToJSon(FileType::Vehicle, VehicleSaveData{availableVehicleList});
}

std::vector<Vehicle> VehicleManager::getAllVehicles() {
    std::vector<Vehicle> all{{.name = "1940 Ford Coupé"}};
    for (Vehicle& vehicle : all) {
        if (const Vehicle* owned = findOwned(vehicle.name)) vehicle = *owned;
    }
    return all;
}

Vehicle* VehicleManager::findOwned(std::string_view name) {
    const auto match = std::ranges::find(availableVehicleList, name, &Vehicle::name);
    return match == availableVehicleList.end() ? nullptr : &*match;
}

void VehicleManager::addNewVehicleWithDefinedValues(std::string name, int spriteIndex, Vehicle::VehicleTypes type,
                                                    bool isUnlocked) {
    availableVehicleList.push_back(
        {.spriteIndex = spriteIndex, .name = std::move(name), .isUnlocked = isUnlocked, .vehicleType = type});
    saveToJSON();
}

void VehicleManager::useIn(std::string_view name, std::string sceneId) {
    Vehicle* vehicle = findOwned(name);
    if (!vehicle) return;

    vehicle->isInUse = true;
    vehicle->activeScene = std::move(sceneId);
    saveToJSON();
}

void VehicleManager::releaseAllIn(std::string_view sceneId) {
    for (Vehicle& vehicle : availableVehicleList) {
        if (vehicle.activeScene != sceneId) continue;
        vehicle.isInUse = false;
        vehicle.activeScene.clear();
    }
    saveToJSON();
}

} // namespace game
