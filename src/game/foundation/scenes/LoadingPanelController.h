#pragma once

#include "engine/base/State.h"
#include "engine/core/Component.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {

/// The loading screen. It fades in over the old scene, has the new one loaded behind it, and fades out again.
class LoadingPanelController : public engine::Component {
public:
    static void describe(engine::Binding<LoadingPanelController>& bind);

    static engine::Ref<LoadingPanelController> Instance() { return instance; }
    /// From the end of the fade-in until half a second after the fade-out.
    static bool IsAnimating() { return instance && instance->isAnimating; }
    static void SetSceneToLoad(std::string_view sceneName) { sceneToLoad = sceneName; }
    static const std::string& getSceneToLoad() { return sceneToLoad; }

private:
    void onCreate() override;
    engine::Routine cover();
    engine::Routine loadTarget();
    void showCity();
    void showProgress(float share);

    static inline auto& instance = engine::state<engine::Ref<LoadingPanelController>>();
    static inline auto& sceneToLoad = engine::state<std::string>();

    engine::Ref<engine::Image> loadingBar;
    engine::Ref<engine::Text> loadingPercentText;
    engine::Ref<engine::Text> cityText;
    /// One for each city, then the event's.
    std::vector<engine::Ref<engine::Object>> pictures;
    bool isAnimating = false;
};

} // namespace game
