#pragma once

#include "engine/core/Component.h"

namespace game {

/// Scales its object with the room that a taller screen gives its parent.
class FitToParentHeight : public engine::Component {
public:
    static void describe(engine::Binding<FitToParentHeight>& bind);

private:
    void lateUpdate() override;

    float maxScale = 1;
};

} // namespace game
