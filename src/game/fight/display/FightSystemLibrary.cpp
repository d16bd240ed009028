/*
 * Turns a weapon, a rarity or an ability into its look by searching lists that are filled through
 * the bound fields. The lookups share entryFor, to which a missing entry is an error and not a
 * case for a default.
 */
#include "game/fight/display/FightSystemLibrary.h"

#include "engine/Engine.h"
#include "engine/base/EnumNames.h"

namespace game {
namespace {

// Linear search on the member that `field` points to. The first of several entries with one key
// wins, and none at all throws std::out_of_range. The reference points into the vector, so it
// holds only while that vector is unchanged.
template <class Entry, class Key>
const Entry& entryFor(const std::vector<Entry>& entries, Key key, Key Entry::* field) {
    const auto found = std::ranges::find(entries, key, field);
    if (found == entries.end())
        throw std::out_of_range("the fight library lacks " + std::string(engine::enumName(key)));
    return *found;
}

} // namespace

ENGINE_COMPONENT(FightSystemLibrary);

void FightSystemLibrary::WeaponLook::describe(engine::Binding<WeaponLook>& bind) {
    ENGINE_BIND(type, idleClip, attackClip, sound);
}

void FightSystemLibrary::ShotColor::describe(engine::Binding<ShotColor>& bind) {
    ENGINE_BIND(rarity, color);
}

void FightSystemLibrary::AbilityLook::describe(engine::Binding<AbilityLook>& bind) {
    ENGINE_BIND(type, clip, sound, abilityAssets, debuffAbilityAssets);
}

void FightSystemLibrary::describe(engine::Binding<FightSystemLibrary>& bind) {
    ENGINE_BIND(defaultCapoPrefab, bossCapoPrefab, effectsList);
    // Bound under names other than the members' own, which the data must use.
    bind.field("weapon", &FightSystemLibrary::weapons);
    bind.field("shotColor", &FightSystemLibrary::shotColors);
    bind.field("ability", &FightSystemLibrary::abilities);
}

const FightSystemLibrary::WeaponLook& FightSystemLibrary::lookOf(Weapon::WeaponType type) const {
    return entryFor(weapons, type, &WeaponLook::type);
}

const FightSystemLibrary::AbilityLook& FightSystemLibrary::lookOf(AbilityType type) const {
    return entryFor(abilities, type, &AbilityLook::type);
}

engine::Color FightSystemLibrary::shotColorOf(Capo::CapoRarityType rarity) const {
    return entryFor(shotColors, rarity, &ShotColor::rarity).color;
}

} // namespace game
