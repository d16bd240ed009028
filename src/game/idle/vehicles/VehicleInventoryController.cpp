#include "game/idle/vehicles/VehicleInventoryController.h"

#include "game/foundation/Foundation.h"
#include "game/foundation/state/GameSceneManager.h"
#include "game/idle/IdleManager.h"
#include "game/idle/units/MoneyTransportController.h"
#include "game/idle/vehicles/VehicleManager.h"

namespace game {

namespace {

using engine::Image;
using engine::Text;

std::string placeName(const std::string& sceneId) {
    const std::string city = cityName(locationOf(sceneId));
    return isBusinessId(sceneId) ? businessName(sceneId) + " - " + city : city;
}

} // namespace

ENGINE_COMPONENT(VehicleInventoryController);

void VehicleInventoryController::describe(engine::Binding<VehicleInventoryController>& bind) {
    bind.inherit<PanelControllerBase>();
    ENGINE_BIND(ownedVehiclePanel, notOwnedVehiclePanel);
}

void VehicleInventoryController::showVehicles() {
    ownedVehiclePanel->destroyChildren();
    notOwnedVehiclePanel->destroyChildren();

    addDefaultVehicle();
    for (const Vehicle& vehicle : VehicleManager::availableVehicleList)
        addEntry(*ownedVehiclePanel, vehicle);
    for (const Vehicle& vehicle : VehicleManager::getAllVehicles()) {
        if (!vehicle.isUnlocked) addEntry(*notOwnedVehiclePanel, vehicle);
    }
}

void VehicleInventoryController::addDefaultVehicle() {
    engine::Object& entry = engine::instantiate("idle/VehicleEntry", ownedVehiclePanel);
    entry.setName("DefaultVehicle");
    entry.get<Image>("CarImage").setSprite(IdleManager::current()->transport().picture());
    entry.get<Text>("Text2").setText(localize("Vehicle") + " " + placeName(GameSceneManager::GetSceneId()));
    onTap(this, entry.get<engine::Button>(), [this] {
        VehicleManager::releaseAllIn(GameSceneManager::GetSceneId());
        showVehicles();
    });
}

void VehicleInventoryController::addEntry(engine::Object& list, const Vehicle& vehicle) {
    engine::Object& entry = engine::instantiate("idle/VehicleEntry", list);
    entry.get<Text>("Name").setText(vehicle.name);
    entry.get<Text>("Text2").setText(localize(engine::enumName(vehicle.vehicleType)));
    entry.get<Text>("UsedText").setText(vehicle.isInUse ? placeName(vehicle.activeScene) : "");
    entry.child("CheckMark").setActive(vehicle.activeScene == GameSceneManager::GetSceneId());
    entry.child("LockedImage").setActive(!vehicle.isUnlocked);
    entry.get<engine::Button>().setInteractable(vehicle.isUnlocked);
    onTap(this, entry.get<engine::Button>(), [this, name = vehicle.name] {
        VehicleManager::useIn(name, GameSceneManager::GetSceneId());
        showVehicles();
    });
}

} // namespace game
