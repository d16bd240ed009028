#pragma once

#include "engine/core/Component.h"

namespace game {

/// While a screen shows, the game's main canvas has no business lying over it: it goes back to order 0.
class CanvasReorder : public engine::Component {
public:
    static void describe(engine::Binding<CanvasReorder>& bind);

    /// The same for the canvas on its own object.
    void ReorderCanvas();

private:
    void onEnable() override;
};

} // namespace game
