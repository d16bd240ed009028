#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {
class Image;
}

namespace game {

/// A bar whose front shows a new value at once, while the back catches up in the colour of a loss or a gain.
class DynamicProgressBarController : public engine::Component {
public:
    static void describe(engine::Binding<DynamicProgressBarController>& bind);

    /// May be called on every frame; with no maximum nothing changes.
    void updateProgressBar(double current, double maximum) { updateProgressBars(current, maximum, 0); }
    /// The shield shows beyond the value.
    void updateProgressBars(double current, double maximum, double shieldStrength);
    /// Ends the catching up.
    void settle();

private:
    void update() override;

    engine::Ref<engine::Image> front;
    engine::Ref<engine::Image> back;
    /// Optional; it lies between the two.
    engine::Ref<engine::Image> shieldBar;
    engine::Color lostColor;
    engine::Color gainedColor;
    /// Seconds in which the back arrives.
    float chipSpeed = 2;

    float total = 0;
    float lerpTimer = 0;
};

} // namespace game
