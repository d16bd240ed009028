#pragma once

#include "engine/graphics/Sprite.h"
#include "game/foundation/pools/PoolableObject.h"
#include "game/ui/caches/CurveSet.h"

namespace engine {
class Image;
} // namespace engine

namespace game {

class AnimateRewardsScript;

/// One icon of a reward flight. It spins along a bent path to its counter, and goes back to its pool there.
class SuperCashFlyer : public PoolableObject {
public:
    static constexpr std::string_view poolLabel = "Cash";

    static void describe(engine::Binding<SuperCashFlyer>& bind);

    /// Takes off from where it is. With no `face` it keeps its picture.
    void InitInstance(AnimateRewardsScript& target, const engine::Sprite& face, float defaultFlyTime);
    int chestRarity() const { return _rarity; }

    void Spawn() override;
    void OnReturn() override;

private:
    engine::Routine fly(float defaultFlyTime);

    /// "x" and "y" bend the path, "glowAlpha" and "rotation" give the look; all over the flight from 0 to 1.
    CurveSet _animationCurves;
    std::vector<engine::Ref<engine::Image>> _currency;
    engine::Ref<engine::Object> _coinTransform;
    engine::Ref<engine::Image> _glowImage;
    /// Of the chest that it shows when it flies to a counter of chests, from 1.
    int _rarity = 1;

    engine::Ref<AnimateRewardsScript> _target;
};

} // namespace game
