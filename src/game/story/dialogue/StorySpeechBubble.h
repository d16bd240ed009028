#pragma once

#include "engine/core/Component.h"

namespace game {

/// One spoken line. It grows with its text, leans towards the speaker, and stays inside its parent.
class StorySpeechBubble : public engine::Component {
public:
    static void describe(engine::Binding<StorySpeechBubble>& bind);

    /// With no target it has no tail, and stays in the middle.
    void show(const std::string& bubbleText, engine::Ref<engine::Object> target);
    void RemoveBubble();
    /// From 0 for a short text to 1 for a long one.
    float GetScaleFactor() const;

    // For key frames
    void SetReady() { ready = true; }
    void SelfDestruct() { object().destroy(); }

    /// It has finished appearing.
    bool ready = false;

private:
    void lateUpdate() override { ApplyData(); }
    void ApplyData();
    void SetBubbleSize();
    void follow();
    void aimTail();

    /// The lengths of text that get the small and the big size.
    engine::Vec2 range{0};
    /// Widths are for a square screen, and shrink with a narrower one.
    engine::Vec2 smallSize{0};
    engine::Vec2 bigSize{0};
    /// How much of the way to the speaker the bubble goes, and its tail.
    float posweight = 0;
    float zipfelScale = 0;
    /// The tail keeps this far from the corners.
    float tailMargin = 0;

    std::size_t textLength = 0;
    engine::Ref<engine::Object> zipfelTarget;
};

} // namespace game
