#pragma once

#include "engine/core/Event.h"

namespace game {

/// A chest or safe that its animator opens, with light that shines from one point of it.
class Box : public engine::Component {
public:
    static void describe(engine::Binding<Box>& bind);

    void OpenBox();
    void SkipToOpenBoxState();
    /// Called by the opening clip.
    void OnBoxOpenedEvent() { _onBoxOpenEvent(); }

    engine::Event<> _onBoxOpenEvent;

private:
    void lateUpdate() override;

    engine::Ref<engine::Object> _glowOrigin;
    engine::Ref<engine::Object> _glow;
    engine::Ref<engine::Object> _idleGlow;
};

} // namespace game
