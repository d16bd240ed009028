/*
 * Bursts puffs and debris over a floor. StartExplosionAnimation plays the sound, puts up a
 * short-lived picture and starts blast, which runs on over the next frames and spreads the
 * particles across the floor's area. Weaker devices get fewer of them.
 */
#include "game/idle/floors/FloorEffects.h"

#include "engine/Engine.h"
#include "engine/animation/Tween.h"
#include "engine/base/Numbers.h"
#include "engine/base/Random.h"
#include "game/foundation/pools/ObjectPoolController.h"
#include "game/foundation/startup/SystemSettings.h"
#include "game/foundation/util/Taps.h"

namespace game {

namespace {

constexpr double explosionTime = 0.15;

int explosionAmount() {
    if (SystemSettings::superLowEndDevice) return 30;
    return SystemSettings::lowEndDevice ? 40 : 50;
}

} // namespace

ENGINE_COMPONENT(FloorEffects);

void FloorEffects::StartExplosionAnimation() {
    playSound("blast");
    engine::instantiate("idle/LockedFloorImage", object()).destroyAfter(1);
    run(blast());
}

engine::Routine FloorEffects::blast() {
    const int amount = explosionAmount();
    const std::array pools{engine::Ref(ObjectPoolController::OpenNewPool("Poof", "ui/Poof", amount, amount + 25)),
                           engine::Ref(ObjectPoolController::OpenNewPool("Debris", "ui/Debris", amount, amount + 75))};
    const engine::Ref<engine::Object> stage = engine::getObject("ScrollContents");

    int used = 0;
    co_await engine::tween(explosionTime, [&](float share) {
        const engine::Rect area = object().worldRect();
        // Catches up with the share of the time gone by, so the total does not hang on the frame
        // rate: with an amount of 50, a share of 0.5 brings used to 25, whether one frame or ten
        // led there. Each count places one object from both pools.
        for (; used < engine::roundToInt(static_cast<double>(share) * amount); ++used) {
            const float across = static_cast<float>(used) / static_cast<float>(amount);
            const engine::Vec2 spot = glm::mix(area.min, area.max, engine::Vec2{across, engine::random().value()});
            for (const auto& pool : pools)
                pool->WaitForPooledObject(spot, 0, stage);
        }
    });
}

} // namespace game
