/*
 * Divides its members into rows of equal cells and places them one axis at a time. `columnCount`
 * gives the length of a row, from which `contentSize` gets the number of rows and `arrange` each
 * member's row and column. The widths must be settled before the heights, since the room across
 * decides how many rows there are.
 */
#include "engine/widgets/Grid.h"

#include "engine/scenefile/Binding.h"

#include <algorithm>

namespace engine {
namespace {

/// Cells that fill their room exactly must not lose a column to rounding.
constexpr float tolerance = 0.01f;

float spanOf(int count, float length, float gap) {
    return count > 0 ? static_cast<float>(count) * (length + gap) - gap : 0;
}

} // namespace

ENGINE_COMPONENT(Grid);

void Grid::describe(Binding<Grid>& bind) {
    bind.inherit<Layout>();
    bind.field("cell", &Grid::setCellSize);
    bind.field("gap", &Grid::setGap);
    bind.field("columns", &Grid::setColumns);
    ENGINE_BIND(justify, justifyLastRow);
}

void Grid::setCellSize(Vec2 size) {
    change(cell, size);
}

void Grid::setGap(Vec2 gap) {
    change(spacing, gap);
}

void Grid::setColumns(int count) {
    change(columns, count);
}

float Grid::cellLength(int axis) const {
    if (cell[axis] > 0) return cell[axis];

    float largest = 0;
    for (const Object* member : members())
        largest = std::max(largest, wantedSize(*member, axis));
    return largest;
}

int Grid::columnCount() const {
    if (columns > 0) return columns;

    const float pitch = cellLength(0) + spacing.x;
    // The added gap makes up for the one that the last column lacks: cells of 100 with gaps of 10
    // in a room of 320 give 330 / 110 = 3. A room narrower than a cell still gets one column.
    return pitch >= 1 ? std::max(1, static_cast<int>((room(0) + spacing.x + tolerance) / pitch)) : 1;
}

float Grid::contentSize(int axis) const {
    const int count = static_cast<int>(members().size());
    // How many columns fit depends on the very width that is asked for here, so without a fixed
    // number all children count as one row.
    if (axis == 0) return spanOf(columns > 0 ? std::min(columns, count) : count, cellLength(0), spacing.x);

    const int perRow = columnCount();
    return spanOf((count + perRow - 1) / perRow, cellLength(1), spacing.y);
}

void Grid::arrange(int axis) {
    const int perRow = columnCount();
    const float length = cellLength(axis);
    const int count = static_cast<int>(members().size());

    int index = 0;
    for (Object* member : members()) {
        // With 7 children at 3 per row, index 6 belongs to the row that starts at 6, which holds 7
        // - 6 = 1.
        const int inRow = justifyLastRow ? std::min(perRow, count - index / perRow * perRow) : perRow;
        const float spare = room(0) - spanOf(inRow, length, spacing.x);
        const float start = axis == 0 ? offsetFor(justify, std::max(0.0f, spare)) : 0;
        const int line = axis == 0 ? index % perRow : index / perRow;
        place(*member, axis, start + static_cast<float>(line) * (length + spacing[axis]), length);
        ++index;
    }
}

} // namespace engine
