#pragma once

#include "engine/core/Component.h"
#include "game/foundation/util/TickTimer.h"
#include "game/idle/managers/ManagerObject.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {

class IdleBase;

/// The place where a unit's manager stands. A tap on it opens the manager panel, and one on the button at his shoulder
/// starts his effect.
class ManagerPost : public engine::Component {
public:
    static void describe(engine::Binding<ManagerPost>& bind);

private:
    /// All that decides the pictures.
    struct Look {
        ManagerObject::Titles title;
        int spriteIndex;
        ManagerObject::Effect effect;
        ManagerObject::Phase phase;

        bool operator==(const Look&) const = default;
    };

    void onEnable() override;
    void start() override;
    void update() override;
    void OnManagerButtonClicked();
    void OnEffectButtonClicked();
    void setManagerInfos();
    void dress(const ManagerObject& manager, ManagerObject::Phase phase);
    void pulseGlow();

    engine::Ref<IdleBase> unit;
    engine::Ref<engine::Image> glow;
    engine::Ref<engine::Text> timeText;
    std::optional<Look> shown;
    float glowProgress = 0.2f;
    TickTimer tickTimer{0.3f};
};

} // namespace game
