#pragma once

#include "game/idle/state/IdleType.h"

#include <optional>
#include <string_view>

namespace game {

/// Which stage holds a business back, and what the overview says about it.
struct Bottleneck {
    /// None when the two best stages are level.
    std::optional<IdleType> stage;
    /// It makes less than a fifth of the next stage.
    bool isSevere = false;
    std::string_view hintKey;

    /// Nothing when the two worst stages are level.
    static std::optional<Bottleneck> find(double base, double elevator, double floors, bool deliverMode);
};

} // namespace game
