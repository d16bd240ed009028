#pragma once

#include "engine/graphics/Graphic.h"

namespace engine {

/// Takes taps on its object's whole rectangle and draws nothing.
class HitArea : public Graphic {
public:
    /// Adds one, unless a graphic on the object takes taps already.
    static void ensureOn(Object& object);

    void paint(Painter&) const override {}

private:
    bool takesTapsByDefault() const override { return true; }
};

} // namespace engine
