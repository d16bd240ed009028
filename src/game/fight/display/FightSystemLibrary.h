#pragma once

#include "game/capos/collection/Capo.h"
#include "game/ui/caches/FX_Dictionary.h"

namespace game {

/// What the fight looks and sounds like, by weapon, rarity and ability: see templates/fight/FightSystemLibrary.xml.
/// The capos themselves are in the `CapoCatalogue` and the `EnemyCatalogue`.
class FightSystemLibrary : public engine::Component {
public:
    struct WeaponLook {
        static void describe(engine::Binding<WeaponLook>& bind);

        Weapon::WeaponType type{};
        std::string idleClip;
        std::string attackClip;
        std::string sound;
    };

    struct ShotColor {
        static void describe(engine::Binding<ShotColor>& bind);

        Capo::CapoRarityType rarity{};
        engine::Color color;
    };

    struct AbilityLook {
        static void describe(engine::Binding<AbilityLook>& bind);

        AbilityType type{};
        std::string clip;
        std::string sound;
        /// Templates: the shot, the thing thrown, or what shows on those it helps.
        std::vector<std::string> abilityAssets;
        /// What shows on those it harms.
        std::vector<std::string> debuffAbilityAssets;
    };

    static void describe(engine::Binding<FightSystemLibrary>& bind);

    const WeaponLook& lookOf(Weapon::WeaponType type) const;
    const AbilityLook& lookOf(AbilityType type) const;
    engine::Color shotColorOf(Capo::CapoRarityType rarity) const;

    std::string defaultCapoPrefab;
    std::string bossCapoPrefab;
    FX_Dictionary effectsList;

private:
    std::vector<WeaponLook> weapons;
    std::vector<ShotColor> shotColors;
    std::vector<AbilityLook> abilities;
};

} // namespace game
