#pragma once

#include "engine/base/State.h"

namespace game {

struct FightSystemSave;

/// Carries the steps of the fight screens' tutorials to and from the fight system's save.
namespace fightTutorialSteps {

/// The last three wait for the save before they look at anything.
inline auto& gearInitialized = engine::state<bool>();
inline auto& openCardPackInitialized = engine::state<bool>();
inline auto& cashToBulletInitialized = engine::state<bool>();

void store(FightSystemSave& save);
void restore(const FightSystemSave& save);

} // namespace fightTutorialSteps

} // namespace game
