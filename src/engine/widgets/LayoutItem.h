#pragma once

#include "engine/core/Component.h"

namespace engine {

/// A child's own wishes towards the row, column or grid that it stands in.
class LayoutItem : public Component {
public:
    static void describe(Binding<LayoutItem>& bind);

    /// Null unless the object has an enabled one.
    static const LayoutItem* of(const Object& object);
    static std::optional<float> preferredSizeOf(const Object& object, int axis);

    /// An ignored child keeps its own place and takes no room.
    bool isIgnored() const { return ignored; }
    void setIgnored(bool ignore);
    /// Negative on an axis without a wish.
    Vec2 preferredSize() const { return preferred; }
    void setPreferredWidth(float width);
    void setPreferredHeight(float height);
    /// Its share of the room that is left over along a row or column.
    float flex() const { return share; }
    void setFlex(float flex);

private:
    void onEnable() override { tellLayouts(); }
    void onDisable() override { tellLayouts(); }
    void tellLayouts() const;

    Vec2 preferred{-1};
    float share = 0;
    bool ignored = false;
};

} // namespace engine
