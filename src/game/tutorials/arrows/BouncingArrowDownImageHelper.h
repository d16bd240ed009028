#pragma once

#include "engine/core/Component.h"
#include "engine/graphics/Sprite.h"

namespace engine {
class Animator;
class Canvas;
class CanvasGroup;
class Image;
} // namespace engine

namespace game {

/// The entrance of a tutorial arrow. Each time it is shown it waits until nothing covers its screen, flies in from the
/// middle, and then bounces.
class BouncingArrowDownImageHelper : public engine::Component {
public:
    static void describe(engine::Binding<BouncingArrowDownImageHelper>& bind);

    void StartLerp();
    bool hasLanded() const { return landed; }

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

    engine::Routine enterAfterPause();
    engine::Routine flyIn();
    bool isCovered() const;
    void lieInWait();
    void land();

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::CanvasGroup> arrowGroup;
    engine::Ref<engine::Image> arrowImage;
    /// Lifts it over everything else during the flight.
    engine::Ref<engine::Canvas> canvas;
    /// At rest, and in flight.
    std::vector<engine::Sprite> sprites;

    engine::Vec2 savedScale{1};
    engine::Vec2 targetPosition{0};
    bool landed = false;
};

} // namespace game
