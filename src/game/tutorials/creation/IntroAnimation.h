#pragma once

#include "engine/base/State.h"
#include "engine/core/Component.h"

namespace engine {
class Animator;
}

namespace game {

/// The first start's intro over the map: a title, three lines of the story, and a button that flies to New York.
class IntroAnimation : public engine::Component {
public:
    static void describe(engine::Binding<IntroAnimation>& bind);

    /// Over the map; a weak device gets the map's own plain start panel instead.
    static void StartIntro();

    void OnStartGameButtonClicked();
    void OnGoToNewYorkButtonClicked();
    void SkipIntro();
    /// At the end of the closing clip.
    void CloseIntro();

private:
    void start() override;
    void onDestroy() override;

    engine::Ref<engine::Animator> animator;

    static inline auto& introGO = engine::state<engine::Ref<engine::Object>>();
};

} // namespace game
