#pragma once

#include "engine/core/Component.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {

/// A panel that counts a video boost down and lets the player add hours to it. The time is its own: it boosts nothing.
class CollectVideoReward : public engine::Component {
public:
    static void describe(engine::Binding<CollectVideoReward>& bind);

    void AddBoostTime();

private:
    void start() override;
    void update() override;

    /// Seconds.
    double _remainingTime = 0;
    /// Hours: what a tap adds, and what the whole back bar stands for.
    double _boostButtonAmount = 0;
    double _progressBarScale = 1;
    std::string city = "New York";
    std::string location = "Brennerei";

    engine::Ref<engine::Object> _VideoBoostPanel;
    engine::Ref<engine::Object> _CongratulationsPanel;
    engine::Ref<engine::Text> _VideoBoostText;
    engine::Ref<engine::Text> _progressBarText;
    engine::Ref<engine::Text> _addBoostButton;
    engine::Ref<engine::Image> _progressBar;
    engine::Ref<engine::Image> _progressBarBackground;
};

} // namespace game
