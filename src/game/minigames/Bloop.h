#pragma once

#include "engine/core/Component.h"

namespace game {

/// A short-lived effect; its clip ends by removing it.
class Bloop : public engine::Component {
public:
    static void describe(engine::Binding<Bloop>& bind);
    void SelfDestruct() { object().destroy(); }
};

} // namespace game
