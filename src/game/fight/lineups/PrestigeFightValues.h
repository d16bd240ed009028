#pragma once

#include "game/fight/lineups/EnemyCapo.h"

#include <string_view>

/// The gangs that hold a business's territory.
namespace game::PrestigeFightValues {

/// For the business's next prestige, from 0, weakened by the skill tree.
LineUp getEnemyCaposForSceneAndPrestige(std::string_view sceneId, int prestigeNumber);

} // namespace game::PrestigeFightValues
