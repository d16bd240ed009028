/*
 * Binds the sorting fields to scene files and marks the stage's drawing order as out of date when
 * a layer or an order changes.
 */
#include "engine/graphics/Sorting.h"

#include "engine/graphics/Stage.h"
#include "engine/scenefile/Binding.h"

namespace engine {

ENGINE_COMPONENT(SortingGroup);
ENGINE_COMPONENT(WindowLayer);

void WindowLayer::describe(Binding<WindowLayer>& bind) {
    bind.field("keepsItsPlace", &WindowLayer::staysInPlace);
}

void Sorted::describe(Binding<Sorted>& bind) {
    bind.field("layer", &Sorted::setSortingLayer);
    bind.field("order", &Sorted::setSortingOrder);
}

void Sorted::setSortingOrder(int newOrder) {
    // An unset order differs from 0, so setting 0 is still a change: it stops the order being
    // taken over from the canvas.
    if (std::exchange(order, newOrder) != newOrder) stage().invalidateOrder();
}

void Sorted::setSortingLayer(SortingLayer newLayer) {
    if (std::exchange(layer, newLayer) != newLayer) stage().invalidateOrder();
}

void Sorted::setSorting(SortingLayer newLayer, int newOrder) {
    setSortingLayer(newLayer);
    setSortingOrder(newOrder);
}

void Sorted::clearSorting() {
    layer.reset();
    order.reset();
    stage().invalidateOrder();
}

} // namespace engine
