#pragma once

#include "engine/core/Component.h"

namespace game {

/// The first business of a new city greets the family with a few pages: two about the city it comes from, then five
/// (six in Hollywood) about the new one. One page a tap; the step is kept under `ActiveScene`.
class IntroChicago : public engine::Component {
public:
    static void describe(engine::Binding<IntroChicago>& bind);

    void progressTutorial();

private:
    void start() override;
    void placePanel();

    engine::Ref<engine::Object> TutorialPannel;
    engine::Ref<engine::Object> Outro1;
    engine::Ref<engine::Object> Outro2;
    engine::Ref<engine::Object> Intro1;
    engine::Ref<engine::Object> Intro2;
    engine::Ref<engine::Object> Intro3;
    engine::Ref<engine::Object> Intro4;
    engine::Ref<engine::Object> Intro5;
    engine::Ref<engine::Object> Intro6;
    std::string ActiveScene;
    int isIntroActive = 1;
    bool instantiated = false;
};

} // namespace game
