#pragma once

#include "engine/graphics/Sprite.h"
#include "game/foundation/pools/PoolableObject.h"
#include "game/ui/caches/CurveSet.h"

namespace engine {
class Image;
} // namespace engine

namespace game {

class AnimateRewardsScript;
enum class TARGETTYPE;

/// One icon of a reward flight. It spins along a bent path to its counter, and goes back to its pool there.
///
/// The pool hands it out first, and it takes off once it has been given its target.
class SuperCashFlyer : public PoolableObject {
public:
    static constexpr std::string_view poolLabel = "Cash";

    static void describe(engine::Binding<SuperCashFlyer>& bind);

    /// Flies as the counter's kind of reward.
    void InitInstance(AnimateRewardsScript& target, float defaultFlyTime);
    /// Flies as a safe: `reward` is 1 for a rare one and 2 for a legendary one.
    void InitInstance(int reward, AnimateRewardsScript& target, TARGETTYPE targetType, float defaultFlyTime);
    /// The most by which this flight may be longer, wider and faster in its spin than the plain one.
    void SetRandomOffset(float newValue) { Offset = newValue; }
    /// Takes the target's picture for this kind of reward, and decides which way the path bends.
    void FindTarget();
    void DestroyCash();

    void Spawn() override;
    void OnReturn() override;
    void Reset() override;

private:
    engine::Routine fly();
    void ResetCash();
    void showFace(const engine::Sprite& face);

    /// "x" and "y" bend the path, "glowAlpha" and "rotation" give the look; all over the flight from 0 to 1.
    CurveSet _animationCurves;
    std::vector<engine::Ref<engine::Image>> _currency;
    engine::Ref<engine::Object> _coinTransform;
    engine::Ref<engine::Image> _glowImage;
    /// Of the chest that it shows when it flies to a counter of chests, from 1.
    int _rarity = 1;

    engine::Ref<AnimateRewardsScript> _target;
    TARGETTYPE _targetType{};
    int _fightReward = 0;
    float flytime = 0;
    float Offset = 0;
    bool mirror = false;
    bool flip = false;
};

} // namespace game
