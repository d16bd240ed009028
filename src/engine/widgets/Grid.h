#pragma once

#include "engine/widgets/LineLayout.h"

namespace engine {

/// Puts its children into cells of one size, row by row from the top left.
class Grid : public Layout {
public:
    static void describe(Binding<Grid>& bind);

    /// Zero on an axis: that of the largest child.
    void setCellSize(Vec2 size);
    Vec2 cellSize() const { return cell; }
    void setGap(Vec2 gap);
    /// Zero: as many as there is room for.
    void setColumns(int count);
    int fixedColumns() const { return columns; }

private:
    float contentSize(int axis) const override;
    void arrange(int axis) override;
    float cellLength(int axis) const;
    int columnCount() const;

    Vec2 cell{0};
    Vec2 spacing{0};
    int columns = 0;
    Placement justify = Placement::Center;
    /// A last row that is not full is justified by itself, and leaves the columns.
    bool justifyLastRow = false;
};

} // namespace engine
