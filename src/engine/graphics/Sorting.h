#pragma once

#include "engine/core/Component.h"

#include <optional>

namespace engine {

/// From back to front. Within a layer the world lies behind the screen's canvases.
enum class SortingLayer { Background, Default, Sprites, Gui, Overlay };

/// A component that can leave its place in the tree's drawing order. Things are drawn by layer, then by order, then
/// in the order of scenes and of the tree. What is not set is taken over from the canvas above.
class Sorted : public Component {
public:
    static void describe(Binding<Sorted>& bind);

    int sortingOrder() const { return order.value_or(0); }
    /// False while the order is taken over from the canvas above.
    bool hasOwnOrder() const { return order.has_value(); }
    void setSortingOrder(int order);
    SortingLayer sortingLayer() const { return layer.value_or(SortingLayer::Default); }
    void setSortingLayer(SortingLayer layer);
    void setSorting(SortingLayer layer, int order);
    /// Goes back to its place in the tree.
    void clearSorting();

private:
    friend class DrawOrder;

    std::optional<SortingLayer> layer;
    std::optional<int> order;
};

/// Marks a window: a panel, a page, a dialog or a passing note. A window inside another, such as a dialog shown over a
/// panel, is drawn and takes taps after all of that one, its title and exit included, wherever it stands among the
/// other's parts.
class WindowLayer : public Component {
public:
    static void describe(Binding<WindowLayer>& bind);

    /// A page that is only a tab's content within its window stays in its place there; windows inside it still lie
    /// over all of it.
    bool keepsItsPlace() const { return staysInPlace; }

private:
    bool staysInPlace = false;
};

/// Keeps everything on and below its object together: those things are sorted among themselves, and nothing else
/// comes between them. A figure made of parts has one.
class SortingGroup : public Sorted {};

} // namespace engine
