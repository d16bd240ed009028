/*
 * Sets a grid's cell width at the start, and leaves the cell height as it was.
 */
#include "game/ui/widgets/CellWidthMaximizer4GridLayoutGroup.h"

#include "engine/Engine.h"
#include "engine/widgets/Grid.h"

namespace game {

ENGINE_COMPONENT(CellWidthMaximizer4GridLayoutGroup);

void CellWidthMaximizer4GridLayoutGroup::start() {
    auto& grid = get<engine::Grid>();
    // At least 1, against a division by zero: 600 wide with 3 columns gives cells of 200.
    const auto columns = static_cast<float>(std::max(grid.fixedColumns(), 1));
    grid.setCellSize({object().size().x / columns, grid.cellSize().y});
}

} // namespace game
