#include "game/tutorials/invokers/TutorialSceneController.h"

#include "game/foundation/Foundation.h"
#include "game/foundation/saves/TutorialSettings.h"
#include "game/tutorials/ShownIfThere.h"

namespace game {

ENGINE_COMPONENT(TutorialSceneController);
ENGINE_COMPONENT(TutorialSceneControllerChicago);

namespace {

constexpr std::string_view setting = "ActiveTutorial";
constexpr std::string_view chicagoSetting = "ActiveTutorialChicago";
/// The bank's mark comes when the laundry's explanations are half told: it opens at their fourth page.
constexpr int bankMark = 1;
constexpr int bankMarkPage = 4;
constexpr int firstLaundryPage = 2;
constexpr int lastLaundryPage = 5;
constexpr int lastCheckpoint = 10;
constexpr int lastChicagoCheckpoint = 4;

} // namespace

void TutorialSceneController::describe(engine::Binding<TutorialSceneController>& bind) {
    ENGINE_BIND(IntroBarPanel, IntroGW1Panel, IntroGW2Panel, IntroGW3Panel, IntroGW4Panel, IntroGW5Panel, IntroGW6Panel,
                HarbourPanel, NotEnoughMoneyPanel, EnoughMoneyPanel, ChicagoPanel);
    ENGINE_BIND(UpdateCheckpoint, GoToMap, CloseScene, GoChicago);
}

void TutorialSceneController::start() {
    checkpoint = TutorialSettings::GetInt(setting);
}

void TutorialSceneController::update() {
    if (checkpoint == bankMark) checkpoint = bankMarkPage;
    if (checkpoint < 0 || checkpoint > lastCheckpoint) return;

    // By checkpoint. The first laundry page is never shown.
    const std::array panels{&IntroBarPanel, &IntroGW4Panel, &IntroGW2Panel,       &IntroGW3Panel,
                            &IntroGW4Panel, &IntroGW5Panel, &NotEnoughMoneyPanel, &EnoughMoneyPanel,
                            &IntroGW6Panel, &HarbourPanel,  &ChicagoPanel};
    showOnly(*panels.at(static_cast<std::size_t>(checkpoint)));
}

void TutorialSceneController::showOnly(const engine::Ref<engine::Object>& shown) const {
    for (const auto* panel :
         {&IntroBarPanel, &IntroGW1Panel, &IntroGW2Panel, &IntroGW3Panel, &IntroGW4Panel, &IntroGW5Panel,
          &IntroGW6Panel, &HarbourPanel, &NotEnoughMoneyPanel, &EnoughMoneyPanel, &ChicagoPanel})
        tutorials::show(*panel, panel == &shown);
}

void TutorialSceneController::UpdateCheckpoint() {
    // The laundry's pages turn within the visit. That is decided by the page on screen: the bank's mark shows the
    // fourth page while the setting still says 1, and that page must turn at the first tap as the others do.
    if (checkpoint >= firstLaundryPage && checkpoint <= lastLaundryPage) {
        ++checkpoint;
        TutorialSettings::SetInt(setting, checkpoint);
        return;
    }
    TutorialSettings::SetInt(setting, checkpoint + 1);
}

void TutorialSceneController::GoToMap() {
    SceneChangeManager::LoadScene("MapScene");
}

void TutorialSceneController::CloseScene() {
    SceneChangeManager::UnloadScene(object().scene());
}

void TutorialSceneController::GoChicago() {
    TutorialSettings::SetInt("ChicagoUnlocked", 1);
}

void TutorialSceneControllerChicago::describe(engine::Binding<TutorialSceneControllerChicago>& bind) {
    ENGINE_BIND(IntroBarPanel, IntroBettingOfficePanel, IntroLaundryPanel, IntroUnionPanel, IntroLasVegasPanel);
    ENGINE_BIND(UpdateCheckpoint, CloseScene);
}

void TutorialSceneControllerChicago::start() {
    checkpoint = TutorialSettings::GetInt(chicagoSetting);
}

void TutorialSceneControllerChicago::update() {
    if (checkpoint < 0 || checkpoint > lastChicagoCheckpoint) return;

    // The panels lie one over the other in this order: each checkpoint hides those before it.
    const std::array panels{&IntroBarPanel, &IntroBettingOfficePanel, &IntroLaundryPanel, &IntroUnionPanel,
                            &IntroLasVegasPanel};
    for (std::size_t index = 0; index < panels.size(); ++index) {
        const auto shownAt = static_cast<std::size_t>(checkpoint);
        if (index < shownAt) tutorials::hide(*panels.at(index));
        if (index == shownAt) tutorials::show(*panels.at(index), true);
    }
}

void TutorialSceneControllerChicago::UpdateCheckpoint() {
    TutorialSettings::SetInt(chicagoSetting, checkpoint + 1);
}

void TutorialSceneControllerChicago::CloseScene() {
    SceneChangeManager::UnloadScene(object().scene());
}

} // namespace game
