#pragma once

#include "engine/core/Component.h"

namespace game {

/// Pages through three welcome texts, one a tap of the switch button; the last shows the button that goes on. The
/// page is the preference "ActiveText".
class OutroController : public engine::Component {
public:
    static void describe(engine::Binding<OutroController>& bind);

    void SwitchText();

private:
    void start() override;
    void update() override;

    engine::Ref<engine::Object> WelcomeText1;
    engine::Ref<engine::Object> WelcomeText2;
    engine::Ref<engine::Object> WelcomeText3;
    engine::Ref<engine::Object> TutorialButton;
    engine::Ref<engine::Object> SwitchButton;
};

/// The same pager under its other name.
class Outro : public OutroController {
public:
    static void describe(engine::Binding<Outro>& bind);
};

} // namespace game
