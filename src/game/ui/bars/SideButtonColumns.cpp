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
    const int rows = engine::floorToInt(object().size().y / grid.cellSize().y);
    grid.setColumns(shown > rows ? 2 : 1);
}

} // namespace game
