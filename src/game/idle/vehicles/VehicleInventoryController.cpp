/*
 * Fills the garage's two panels from `VehicleManager` and handles taps on the entries. A tap
 * changes the list of owned vehicles, saves it and rebuilds both panels, so the check marks and
 * usage texts are drawn anew from the list. The open scene's id decides which vehicle counts as
 * this business's own.
 */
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

} // namespace

ENGINE_COMPONENT(VehicleInventoryController);

void VehicleInventoryController::describe(engine::Binding<VehicleInventoryController>& bind) {
    bind.inherit<PanelControllerBase>();
    ENGINE_BIND(ownedVehiclePanel, notOwnedVehiclePanel);
}

// An id that is not a business gives the city's name alone.
std::string VehicleInventoryController::getSceneNameFromSceneId(const std::string& sceneId) {
    const std::string city = cityName(locationOf(sceneId));
    return isBusinessId(sceneId) ? businessName(sceneId) + " - " + city : city;
}

void VehicleInventoryController::start() {
    showVehicles();
    // What another scene may have saved meanwhile counts from the next look.
    VehicleManager::loadFromJSON();
}

// Works on its own copy, which then replaces the owned vehicle of the same name. A car in use at
// another business moves here, as it has a single `activeScene`.
void VehicleInventoryController::activateVehicle(Vehicle vehicle) {
    vehicle.isInUse = true;
    vehicle.activeScene = GameSceneManager::GetSceneId();
    VehicleManager::SetVehicleInList(vehicle);
    VehicleManager::saveToJSON();
    showVehicles();
}

void VehicleInventoryController::activateDefaultVehicle() {
    // Goes on after a match, because several vehicles may be marked with this business. Those of
    // other businesses keep their marks.
    for (Vehicle& vehicle : VehicleManager::availableVehicleList) {
        if (vehicle.activeScene != GameSceneManager::GetSceneId()) continue;
        vehicle.isInUse = false;
        vehicle.activeScene.clear();
    }
    VehicleManager::saveToJSON();
    showVehicles();
}

void VehicleInventoryController::showVehicles() {
    // This runs again after each tap, and without clearing first the entries would pile up.
    ownedVehiclePanel->destroyChildren();
    notOwnedVehiclePanel->destroyChildren();

    addDefaultVehicle();
    for (const Vehicle& vehicle : VehicleManager::availableVehicleList)
        instantiateNewVehiclePrefab(*ownedVehiclePanel, vehicle);
    // A catalogue car that the player lacks has `isUnlocked` false and so lands here, while an
    // owned and unlocked one is left out.
    for (const Vehicle& vehicle : VehicleManager::getAllVehicles()) {
        if (!vehicle.isUnlocked) instantiateNewVehiclePrefab(*notOwnedVehiclePanel, vehicle);
    }
}

void VehicleInventoryController::addDefaultVehicle() {
    engine::Object& entry = engine::instantiate("idle/VehicleEntry", ownedVehiclePanel);
    entry.setName("DefaultVehicle");
    // The picture comes from the open business's transport, so the panel needs a current
    // `IdleManager`.
    entry.get<Image>("CarImage").setSprite(IdleManager::current()->transport().picture());
    entry.get<Text>("Text2").setText(localize("Vehicle") + " " +
                                     getSceneNameFromSceneId(GameSceneManager::GetSceneId()));
    onTap(this, entry.get<engine::Button>(), &VehicleInventoryController::activateDefaultVehicle);
}

void VehicleInventoryController::instantiateNewVehiclePrefab(engine::Object& parent, const Vehicle& vehicle) {
    engine::Object& entry = engine::instantiate("idle/VehicleEntry", parent);
    entry.get<Text>("Name").setText(vehicle.name);
    entry.get<Text>("Text2").setText(localize(engine::enumName(vehicle.vehicleType)));
    // Names whichever business uses the car, while the check mark below appears just for the open
    // one.
    entry.get<Text>("UsedText").setText(vehicle.isInUse ? getSceneNameFromSceneId(vehicle.activeScene) : "");
    entry.child("CheckMark").setActive(vehicle.activeScene == GameSceneManager::GetSceneId());
    entry.child("LockedImage").setActive(!vehicle.isUnlocked);
    // A locked vehicle shows up but can't be tapped, so `activateVehicle` needs no check of its
    // own.
    entry.get<engine::Button>().setInteractable(vehicle.isUnlocked);
    // Captures a copy: the reference may point into the temporary catalogue of `showVehicles`,
    // which is gone by the time of the tap.
    onTap(this, entry.get<engine::Button>(), [this, vehicle] { activateVehicle(vehicle); });
}

} // namespace game
