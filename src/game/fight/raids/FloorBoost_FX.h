#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {
class Image;
}

namespace game {

/// The shine on a boosted floor, lift or car, which is its parent. It lays a glowing twin over each picture of those
/// who work there, and fades in and out.
class FloorBoost_FX : public engine::Component {
public:
    static void describe(engine::Binding<FloorBoost_FX>& bind);

    /// Set it to let the shine fade and go.
    bool despawn = false;

private:
    struct Twin {
        engine::Ref<engine::Image> original;
        engine::Ref<engine::Image> glow;
    };

    void start() override;
    void lateUpdate() override;
    void onDestroy() override;

    /// The parent's children with one of these in their name shine, with all below them.
    std::vector<std::string> shining;
    engine::Color boostColor;
    /// Seconds of each fade.
    float lerpTime = 1;
    bool unscaled = false;

    std::vector<Twin> twins;
    float opacity = 0;
};

} // namespace game
