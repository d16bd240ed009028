#pragma once

#include "engine/core/Component.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace platform {

/// The picture of the running screening: a title in the manner of a silent film, and the time that is left.
class TitleCard : public engine::Component {
public:
    static void describe(engine::Binding<TitleCard>& bind);
    void close();

private:
    void onCreate() override;
    void lateUpdate() override;

    engine::Ref<engine::Object> rewardedTitles;
    engine::Ref<engine::Object> filmTitles;
    engine::Ref<engine::Text> countdownText;
    engine::Ref<engine::Image> countdownRing;
    engine::Ref<engine::Object> rays;
    float raysDegreesPerSecond = 0;
};

} // namespace platform
