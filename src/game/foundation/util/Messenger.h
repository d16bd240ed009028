#pragma once

#include "engine/base/State.h"
#include "engine/core/Event.h"

namespace game {

/// News for whoever cares: `Messenger::cashChanged.add(this, &Class::method)`, and `Messenger::cashChanged(cash)`.
struct Messenger {
    /// "CMCH", with the new cash.
    static inline auto& cashChanged = engine::state<engine::Event<double>>();
    /// "NFUL", with the floor's index.
    static inline auto& floorUnlocked = engine::state<engine::Event<int>>();
    /// "BIsC": power-ups started or ended, with the number that ended.
    static inline auto& boostsChanged = engine::state<engine::Event<int>>();
};

} // namespace game
