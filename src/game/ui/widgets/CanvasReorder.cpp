/*
 * Puts a canvas back to sorting order 0: the one found by the name "Canvas" whenever this
 * component is enabled, or its own object's on request.
 */
#include "game/ui/widgets/CanvasReorder.h"

#include "engine/Engine.h"
#include "engine/graphics/Canvas.h"

namespace game {

ENGINE_COMPONENT(CanvasReorder);

void CanvasReorder::describe(engine::Binding<CanvasReorder>& bind) {
    ENGINE_BIND(ReorderCanvas);
}

void CanvasReorder::ReorderCanvas() {
    get<engine::Canvas>().setSortingOrder(0);
}

void CanvasReorder::onEnable() {
    if (const auto canvas = engine::findComponent<engine::Canvas>("Canvas")) canvas->setSortingOrder(0);
}

} // namespace game
