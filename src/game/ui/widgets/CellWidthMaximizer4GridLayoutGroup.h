#pragma once

#include "engine/core/Component.h"

namespace game {

/// Shares its width among the columns of the grid on its object, once.
class CellWidthMaximizer4GridLayoutGroup : public engine::Component {
    void start() override;
};

} // namespace game
