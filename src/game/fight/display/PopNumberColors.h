#pragma once

#include "engine/core/Color.h"

/// A number's colour tells where it came from.
namespace game::PopNumberColors {

constexpr auto shot = engine::Color::fromBytes(255, 235, 4);
constexpr auto ability = engine::Color::fromBytes(0, 255, 255);
constexpr auto burn = engine::Color::fromBytes(255, 0, 0);
constexpr auto heal = engine::Color::fromBytes(0, 255, 0);
constexpr auto gearOnCover = engine::Color::fromBytes(255, 128, 0);
constexpr auto abilityOnCover = engine::Color::fromBytes(255, 255, 255);

} // namespace game::PopNumberColors
