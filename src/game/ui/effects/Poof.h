#pragma once

#include "game/foundation/pools/PoolableObject.h"

namespace game {

/// A puff of smoke from the pool "Poof". It goes back when its frames have played.
class Poof : public PoolableObject {
public:
    static void describe(engine::Binding<Poof>& bind);

    void OnPopulate() override;
    void Spawn() override;
    void Reset() override;
    /// For a random time, so that no two puffs look alike.
    void Play();

private:
    void Return();

    float sizeVariance = 0.2f;
};

} // namespace game
