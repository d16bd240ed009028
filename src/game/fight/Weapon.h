#pragma once

#include "engine/core/Color.h"

namespace game {

/// The gun that a capo carries. Its kind picks the fighter's clips and shot effects.
struct Weapon {
    enum class WeaponType { Pistol, Shotgun, TommyGun };

    WeaponType weaponType = WeaponType::Pistol;
    engine::Color defaultAttackColor{1, 1, 1, 1};
};

} // namespace game
