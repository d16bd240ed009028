#pragma once

#include "engine/widgets/Layout.h"

namespace engine {

/// Where children stand in room that is larger than they need. The start is the left or the top.
enum class Placement { Start, Center, End, Stretch };

/// Lines its children up along one axis.
class LineLayout : public Layout {
public:
    static void describe(Binding<LineLayout>& bind);

    float gap() const { return spacing; }
    void setGap(float gap);
    /// Along the line. `Stretch` gives all children the same size.
    void setJustify(Placement placement);
    /// Across the line.
    void setAlign(Placement placement);

protected:
    LineLayout(int lineAxis, Placement justify) : lineAxis(lineAxis), justify(justify) {}

private:
    float contentSize(int axis) const override;
    void arrange(int axis) override;
    void arrangeAlong();
    void arrangeAcross(int axis);
    float flexOf(const Object& member) const;
    float leastLength(const Object& member) const;
    std::vector<float> lengthsOf(const std::vector<Object*>& line) const;
    float gapsIn(const std::vector<Object*>& line) const;

    int lineAxis;
    Placement justify;
    Placement align = Placement::Center;
    float spacing = 0;
    bool reversed = false;
};

/// Left to right.
class Row : public LineLayout {
public:
    Row() : LineLayout(0, Placement::Center) {}
};

/// Top to bottom.
class Column : public LineLayout {
public:
    Column() : LineLayout(1, Placement::Start) {}
};

/// The offset of something that leaves `spare` room.
float offsetFor(Placement placement, float spare);

} // namespace engine
