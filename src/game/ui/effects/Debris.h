#pragma once

#include "engine/graphics/Sprite.h"
#include "game/foundation/pools/PoolableObject.h"

namespace game {

/// A fragment from the pool "Debris". It is flung away, fades, and goes back after two real seconds.
class Debris : public PoolableObject {
public:
    static void describe(engine::Binding<Debris>& bind);

    void Spawn() override;
    void Reset() override;

private:
    void moveBehindOtherPooledObjects() const;
    void Push();
    engine::Routine Fade();

    /// The last of several is never picked.
    std::vector<engine::Sprite> _debrisSprites;
    float _force = 100;
};

} // namespace game
