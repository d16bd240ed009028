/*
 * Computes how strong a passive is at a level by compounding growth that slows in steps, and names
 * its badge.
 */
#include "game/fight/abilities/PassiveAbility.h"

#include "engine/base/EnumNames.h"

#include <algorithm>
#include <fmt/format.h>

namespace game {

namespace {

struct Growth {
    int untilLevel;
    float factor;
};

constexpr Growth growth[] = {
    {20, 1.1f}, {40, 1.05f}, {100, 1.005f}, {150, 1.001f}, {300, 1.0005f}, {500, 1.00025f}, {1000, 1.0001f},
};

} // namespace

double PassiveAbility::getPassiveBaseValue() const {
    return passiveAbilityType == PassiveAbilityType::DamageReduction ? 0.33 : 1.0;
}

// `reached` carries over from one band to the next, so the bands must stay in ascending order.
// Level 1 returns the base value; level 22 takes 19 steps of 1.1 and then 2 of 1.05. Beyond level
// 1000 nothing more is added.
double PassiveAbility::getPassiveSkillEffectPower(double baseValue, int level) {
    double value = baseValue;
    int reached = 1;
    for (const auto& [untilLevel, factor] : growth) {
        for (; reached < std::min(level, untilLevel); ++reached) {
            value *= static_cast<double>(factor);
        }
    }
    return value;
}

engine::Sprite PassiveAbility::abilitySprite() const {
    return fmt::format("abilities/passive/{}", engine::enumName(passiveAbilityType));
}

} // namespace game
