#pragma once

#include "engine/base/State.h"

namespace game {

struct FightSystemSave;

/// How far each tutorial of the fight screens has come. They live in the fight system's save.
namespace fightTutorialSteps {

inline auto& fight = engine::state<int>();
inline auto& openSafe = engine::state<int>();
inline auto& upgradeCapo = engine::state<int>();
inline auto& earnBullets = engine::state<int>();
inline auto& gear = engine::state<int>();
inline auto& openCardPack = engine::state<int>();
inline auto& cashToBullet = engine::state<int>();
/// The last three wait for the save before they look at anything.
inline auto& gearInitialized = engine::state<bool>();
inline auto& openCardPackInitialized = engine::state<bool>();
inline auto& cashToBulletInitialized = engine::state<bool>();

void store(FightSystemSave& save);
void restore(const FightSystemSave& save);

} // namespace fightTutorialSteps

} // namespace game
