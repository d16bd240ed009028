#pragma once

#include "engine/core/Component.h"

namespace game {

/// The component on the root of a pooled template.
class PoolableObject : public engine::Component {
public:
    /// Once, when the pool has made it. It has not been active yet.
    virtual void OnPopulate() {}
    /// It has been handed out, placed and activated.
    virtual void Spawn() = 0;
    virtual void OnReturn() {}
    /// Before each use and after it.
    virtual void Reset();

    bool inUse = false;
};

} // namespace game
