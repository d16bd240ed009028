/*
 * Turns the bare numbers of a line-up into full enemies. The mode picks a gang, the slot picks
 * which of its bosses stands there, and the resulting key is looked up in the enemy table. Health
 * and firepower then come from the line-up, since the table row gives only name, gun and ability.
 */
#include "game/fight/lineups/EnemyCatalogue.h"

#include "engine/base/EnumNames.h"
#include "game/fight/lineups/FightTables.h"

namespace game::EnemyCatalogue {
namespace {

// Follows the order of the table's columns.
enum Column : std::size_t { Key, FullName, Gun, Ability };

struct Gang {
    std::string_view normal;
    std::string_view molotov;
    std::string_view flashGrenade;
    std::string_view shotgun;
};

constexpr Gang rivals{"Normal", "Molotov", "Stun", "Balzoni"};
constexpr Gang heistGuards{"Cop", "MolotovDrummel", "StunCop", "ShotgunCop"};
constexpr Gang eventGang{"Normal", "MolotovCop", "StunDrummel", "ShotgunDrummel"};
// Each entry names a role, and the gang supplies the key for it: a boss in slot 2 of a heist is
// "ShotgunCop". A slot outside 0 to 4 throws.
constexpr std::array bossOfSlot{&Gang::molotov, &Gang::flashGrenade, &Gang::shotgun, &Gang::shotgun,
                                &Gang::flashGrenade};

const Gang& gangOf(FightModes mode) {
    if (mode == FightModes::Heist) return heistGuards;
    return mode == FightModes::Event ? eventGang : rivals;
}

} // namespace

Capo find(std::string_view key) {
    for (const engine::CsvRow& row : FightTables::table("Enemies")) {
        if (row.text(Key) != key) continue;
        Capo capo;
        capo.assetName = capo.look = key;
        capo.fullName = row.text(FullName);
        capo.weapon.weaponType = engine::parseEnum<Weapon::WeaponType>(row.text(Gun)).value();
        // The ability is optional, unlike the gun: a text that names none leaves the capo's
        // default.
        if (const auto ability = engine::parseEnum<AbilityType>(row.text(Ability)))
            capo.activeAbilityObject = {*ability};
        return capo;
    }
    throw std::out_of_range("there is no enemy " + std::string(key));
}

Capo capoFor(const EnemyCapo& enemy, int slot, FightModes mode) {
    const Gang& gang = gangOf(mode);
    Capo capo = find(enemy.isBoss ? gang.*bossOfSlot.at(static_cast<std::size_t>(slot)) : gang.normal);
    capo.maxHealth = enemy.hp;
    capo.firepower = enemy.firePower;
    // Normal enemies of a gang share one name, so the slot sets them apart.
    if (!enemy.isBoss) capo.fullName += std::to_string(slot);
    return capo;
}

} // namespace game::EnemyCatalogue
