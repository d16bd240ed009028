#pragma once

#include "engine/core/Component.h"

namespace engine {
class ScrollView;
} // namespace engine

namespace game {

/// Glides a business to its street or to its deepest floor, and keeps the two buttons for that. A touch takes the
/// view back.
class SwitchCamera : public engine::Component {
public:
    static void describe(engine::Binding<SwitchCamera>& bind);

    void lerpToTop();
    void lerpToBottom();
    void stopCurrentLerp() { move.stop(); }
    bool camMoveActive() const { return move.isRunning(); }

private:
    void start() override;
    void update() override;
    static engine::ScrollView& scrollView();
    void glideTo(const engine::Object& target);
    engine::Routine LerpToChild(float goal);

    /// Seconds that a move takes at most. It closes a growing share of the way in each frame, so most are far shorter.
    float duration = 5;
    /// The tap that starts a move must not stop it.
    float timeBufferBeforeTriggering = 0.4f;

    engine::Ref<engine::Object> scrollUp;
    engine::Ref<engine::Object> scrollDown;
    engine::RoutineHandle move;
};

} // namespace game
