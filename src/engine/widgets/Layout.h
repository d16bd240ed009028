#pragma once

#include "engine/core/Component.h"

namespace engine {

/// The axes on which an object takes the size of its content. `Auto`: those on which it was given no size.
enum class Fit { Auto, None, Width, Height, Both };

/// Sizes and places what is inside an object. It does so at the end of a frame in which something changed.
///
/// An axis is 0 for x and 1 for y. All widths are settled before any height, since wrapped text depends on them.
class Layout : public Component {
public:
    static void describe(Binding<Layout>& bind);

    Insets padding() const { return margins; }
    void setPadding(Insets padding);
    void setFit(Fit axes);
    /// Asks for a new layout. Changes to children, sizes and texts do so by themselves.
    void markChanged();

protected:
    /// The active children that take part, in order.
    std::vector<Object*> members() const;
    /// The size that a member asks for.
    static float wantedSize(const Object& member, int axis);
    /// Whether that size is the size of what is inside it.
    static bool followsContent(const Object& member, int axis);
    /// `offset` counts from the left or the top, inside the padding.
    void place(Object& member, int axis, float offset, float size) const;
    /// The object's size without the padding.
    float room(int axis) const;

    template <class Value>
    void change(Value& field, Value value) {
        if (std::exchange(field, value) != value) markChanged();
    }

private:
    friend class LayoutQueue;

    /// Without the padding.
    virtual float contentSize(int axis) const = 0;
    virtual void arrange(int axis) = 0;
    virtual bool placesChildren() const { return true; }

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onSizeChanged() override { markChanged(); }
    void onChildrenChanged() override { markChanged(); }
    void onChildResized() override { markChanged(); }

    bool fits(int axis) const;
    float paddingAlong(int axis) const;
    /// The layout that places this one's object, if any.
    Layout* outer() const;
    void refreshAsOutermost();
    void refresh(int axis);

    Insets margins;
    Fit fit = Fit::Auto;
    bool changed = false;
};

/// Brings every layout up to date at once, for code that needs sizes or positions in this very frame.
void layOutNow();

/// Its anchors are apart on that axis, so that it grows with its parent.
bool spansParent(const Object& object, int axis);

} // namespace engine
