/*
 * Finds the object that a raid or boost effect hangs on and the template to build it from. placeOf
 * answers for both kinds of effect, and the two public functions spawn from its answer. All of it
 * needs an open business.
 */
#include "game/fight/raids/RaidPlaces.h"

#include "engine/core/Scenes.h"
#include "game/fight/raids/FloorAttack_FX.h"
#include "game/fight/raids/FloorBoost_FX.h"
#include "game/idle/IdleManager.h"
#include "game/idle/units/ElevatorController.h"
#include "game/idle/units/FloorIdle.h"
#include "game/idle/units/MoneyTransportController.h"

namespace game::RaidPlaces {
namespace {

struct Place {
    engine::Ref<engine::Object> raided;
    std::string_view raidTemplate;
    engine::Ref<engine::Object> boosted;
    std::string_view boostTemplate;
};

Place placeOf(IdleType part, int floorIndex) {
    const IdleManager& business = *IdleManager::current();
    // The street carries the raids on base and elevator, while their boosts sit on the car and the
    // lift.
    engine::Object& street = business.transport().object();
    if (part == IdleType::Base)
        return {street, "BaseAttack_FX Variant", street.child("GetAwayCar"), "CarBoost_FX Variant"};
    if (part == IdleType::Elevator)
        return {street, "ElevatorAttack_FX Variant", business.elevator().child("Lift"), "ElevatorBoost_FX Variant"};

    // Floors are looked up by negative numbers: index 0 becomes -1, and index 4 becomes -5.
    engine::Object& floor = business.getFloorIdle(-floorIndex - 1)->object();
    return {floor, "FloorAttack_FX", floor, "FloorBoost_FX"};
}

} // namespace

// The caller still has to give the gang its time and size through InitAttack.
FloorAttack_FX& spawnRaid(IdleType part, int floorIndex) {
    const Place place = placeOf(part, floorIndex);
    return engine::instantiate(place.raidTemplate, place.raided).get<FloorAttack_FX>();
}

void toggleBoost(IdleType part, int floorIndex) {
    const Place place = placeOf(part, floorIndex);
    // A glow that is still fading out is found too, so toggling during the fade starts no new one.
    if (const auto glow = place.boosted->findInChildren<FloorBoost_FX>())
        glow->despawn = true;
    else
        engine::instantiate(place.boostTemplate, place.boosted);
}

} // namespace game::RaidPlaces
