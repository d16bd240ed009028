#pragma once

#include "engine/core/Component.h"

namespace engine {
class Body;
class Text;
} // namespace engine

namespace game {

/// A number that is tossed into the air, hangs there a moment and fades.
class HitCounterEffect : public engine::Component {
public:
    static void describe(engine::Binding<HitCounterEffect>& bind);

    void SetText(std::string_view text);

private:
    void start() override;
    void PushText();
    engine::Routine FadeOut();

    engine::Ref<engine::Body> textBody;
    engine::Ref<engine::Text> textObject;
    engine::Vec2 Force{0};
    float VarianceHorizontal = 0;
    float VarianceVertical = 0;
    /// Real seconds before the fade, and of the fade.
    engine::Vec2 fadeRange{0.5f, 1};
};

} // namespace game
