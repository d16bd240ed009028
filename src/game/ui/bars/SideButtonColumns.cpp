#include "game/ui/bars/SideButtonColumns.h"

#include "engine/Engine.h"
#include "engine/base/Numbers.h"
#include "engine/widgets/Grid.h"

namespace game {

ENGINE_COMPONENT(SideButtonColumns);

void SideButtonColumns::chooseColumns() {
    const auto shown = std::ranges::count_if(
        object().children(), [](const auto& button) { return button->isActiveSelf() && button->tag() == buttonTag; });

    auto& grid = get<engine::Grid>();
    const float rowHeight = grid.cellSize().y;
    const int rows = engine::floorToInt(object().size().y / rowHeight);
    const int columns = shown > rows ? 2 : 1;
    grid.setColumns(columns);

    // They stand at the foot of the shaft, where the lift passes least often, and climb as there are more of them.
    const auto usedRows = static_cast<float>(std::min<std::ptrdiff_t>((shown + columns - 1) / columns, rows));
    engine::Insets padding = grid.padding();
    padding.top = std::max(0.0f, object().size().y - usedRows * rowHeight);
    grid.setPadding(padding);
}

} // namespace game
