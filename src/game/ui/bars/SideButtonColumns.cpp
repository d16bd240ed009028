#include "game/ui/bars/SideButtonColumns.h"

#include "engine/Engine.h"
#include "engine/base/Numbers.h"
#include "engine/graphics/CanvasGroup.h"
#include "engine/widgets/Grid.h"
#include "game/idle/flow/Lift.h"

namespace game {

namespace {

/// Across the shaft there is room for two columns of the smaller buttons.
constexpr int columnsInTheShaft = 2;

int rowsFor(int buttons, int columns) {
    return (buttons + columns - 1) / columns;
}

} // namespace

ENGINE_COMPONENT(SideButtonColumns);

void SideButtonColumns::describe(engine::Binding<SideButtonColumns>& bind) {
    ENGINE_BIND(cabin, cabinTag, compactScale, compactDrop, seeThroughAlpha, fadeSeconds);
}

void SideButtonColumns::start() {
    rowHeight = get<engine::Grid>().cellSize().y;
    fullPosition = object().position();
    fullExtraSize = object().extraSize();
    chooseColumns();
    if (cabin) measuring = run(measureCabinOnceSettled());
}

/// A window drawn to a new size places the house anew, so the cabin is read again.
void SideButtonColumns::onSizeChanged() {
    if (placing) return;
    if (fullHeightBelowCabin) {
        fullHeightBelowCabin.reset();
        measuring.stop();
        measuring = run(measureCabinOnceSettled());
    }
    chooseColumns();
}

/// The business brings its top floor into view at the end of its first frame. The cabin's place of rest is read
/// after that, beside the column at full size, and kept, so that the buttons do not follow the view when the player
/// scrolls.
engine::Routine SideButtonColumns::measureCabinOnceSettled() {
    setCompact(false);
    co_await engine::endOfFrame();
    co_await engine::endOfFrame();
    if (!cabin) co_return;
    const engine::Rect column = object().worldRect();
    const float worldPerUnit = column.size().y / object().size().y;
    fullHeightBelowCabin = std::max(0.0f, (cabin->restingBottom() - column.min.y) / worldPerUnit);
    chooseColumns();
}

/// The cabin stops at floors that lie behind the buttons, and its tag should be read there as anywhere else.
void SideButtonColumns::update() {
    if (!cabinTag) return;
    const bool tagShows = cabinTag->alpha() > 0;
    const engine::Rect tag = cabinTag->object().worldRect();
    const float step = engine::clock().deltaTime() / fadeSeconds;
    for (const auto& button : object().children()) {
        if (!button->isActive()) continue;
        const float alpha = tagShows && button->worldRect().overlaps(tag) ? seeThroughAlpha : 1;
        const auto group = button->find<engine::CanvasGroup>();
        const float shown = group ? group->alpha() : 1;
        if (shown != alpha) button->getOrAdd<engine::CanvasGroup>().setAlpha(engine::moveTowards(shown, alpha, step));
    }
}

void SideButtonColumns::setCompact(bool isCompact) {
    if (isCompact == compact) return;
    compact = isCompact;
    placing = true;
    const float drop = compact ? compactDrop : 0;
    object().setScale(compact ? compactScale : 1);
    object().setPosition({fullPosition.x, fullPosition.y - drop});
    object().setExtraSize({fullExtraSize.x, fullExtraSize.y + drop});
    placing = false;
}

void SideButtonColumns::chooseColumns() {
    if (placing || rowHeight == 0) return;
    const auto shown = static_cast<int>(std::ranges::count_if(
        object().children(), [](const auto& button) { return button->isActiveSelf() && button->tag() == buttonTag; }));

    // The rows that a full-size column of these buttons needs, and whether that reaches the cabin.
    const float fullHeight = object().size().y - (compact ? compactDrop : 0);
    const int fullRows = engine::floorToInt(fullHeight / rowHeight);
    const float belowCabin = fullHeightBelowCabin.value_or(fullHeight);
    const auto neededHeight = static_cast<float>(rowsFor(shown, shown > fullRows ? 2 : 1)) * rowHeight;
    setCompact(neededHeight > belowCabin);

    const float height = object().size().y;
    int rows = engine::floorToInt(height / rowHeight);
    if (compact) {
        // Below the cabin, in the smaller units and from the lower foot.
        const float compactBelowCabin = (belowCabin + compactDrop) / compactScale;
        const int rowsBelowCabin = engine::floorToInt(compactBelowCabin / rowHeight);
        if (shown <= rowsBelowCabin * columnsInTheShaft) rows = rowsBelowCabin;
    }
    const int columns = shown > rows ? 2 : 1;
    auto& grid = get<engine::Grid>();
    grid.setColumns(columns);

    // They stand at the foot of the shaft, where the lift passes least often, and climb as there are more of them.
    const auto usedRows = static_cast<float>(std::min(rowsFor(shown, columns), rows));
    engine::Insets padding = grid.padding();
    padding.top = std::max(0.0f, height - usedRows * rowHeight);
    grid.setPadding(padding);
}

} // namespace game
