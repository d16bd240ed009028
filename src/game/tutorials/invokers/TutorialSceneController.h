#pragma once

#include "engine/core/Component.h"

namespace game {

/// The first city's explanations between its businesses, one panel for each value of the tutorial setting
/// "ActiveTutorial". A visit shows the panel of the value it opened with; its button moves the setting on for the next
/// mark. The laundry's explanations are the exception: they page through within one visit.
class TutorialSceneController : public engine::Component {
public:
    static void describe(engine::Binding<TutorialSceneController>& bind);

    void UpdateCheckpoint();
    void GoToMap();
    void CloseScene();
    void GoChicago();
    int currentCheckpoint() const { return checkpoint; }

private:
    void start() override;
    void update() override;
    void showOnly(const engine::Ref<engine::Object>& shown) const;

    engine::Ref<engine::Object> IntroBarPanel;
    engine::Ref<engine::Object> IntroGW1Panel, IntroGW2Panel, IntroGW3Panel, IntroGW4Panel, IntroGW5Panel,
        IntroGW6Panel;
    engine::Ref<engine::Object> HarbourPanel, NotEnoughMoneyPanel, EnoughMoneyPanel, ChicagoPanel;
    int checkpoint = 0;
};

/// The second city's explanations: one panel for each value of "ActiveTutorialChicago", one visit each.
class TutorialSceneControllerChicago : public engine::Component {
public:
    static void describe(engine::Binding<TutorialSceneControllerChicago>& bind);

    void UpdateCheckpoint();
    void CloseScene();

private:
    void start() override;
    void update() override;

    engine::Ref<engine::Object> IntroBarPanel, IntroBettingOfficePanel, IntroLaundryPanel, IntroUnionPanel;
    engine::Ref<engine::Object> IntroLasVegasPanel;
    int checkpoint = 0;
};

} // namespace game
