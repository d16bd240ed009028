/*
 * Shows a city's greeting one page at a time, driven by a step saved under `ActiveScene`. `start`
 * picks the first step, and `progressTutorial` builds the panel on first use, shows the step's
 * page and saves the next step. Each page's button calls it again until no page is left.
 */
#include "game/tutorials/creation/IntroChicago.h"

#include "game/foundation/Foundation.h"
#include "game/foundation/saves/TutorialSettings.h"
#include "game/tutorials/ShownIfThere.h"

namespace game {

ENGINE_COMPONENT(IntroChicago);

namespace {

using tutorials::show;

/// Hollywood has a sixth page.
constexpr std::string_view hollywoodScene = "A3";
// Step 5 is index 4 in the page list, which is `Intro3`: without the intro, both outro pages and
// the first two intro pages are passed over.
constexpr int pageWithoutIntro = 5;
constexpr int sixthPage = 8;

std::string_view panelOf(std::string_view sceneId) {
    if (sceneId == hollywoodScene) return "tutorials/TutorialPanelHW";
    if (sceneId == "A4") return "tutorials/TutorialPanelLV";
    return "tutorials/TutorialPanelCH";
}

} // namespace

void IntroChicago::describe(engine::Binding<IntroChicago>& bind) {
    ENGINE_BIND(ActiveScene, isIntroActive, progressTutorial);
}

void IntroChicago::start() {
    // 0 means the greeting has not begun. Any other value is kept, so a reload goes on from the
    // saved step.
    if (TutorialSettings::GetInt(ActiveScene) == 0) {
        TutorialSettings::SetInt(ActiveScene, isIntroActive == 1 ? 1 : pageWithoutIntro);
        TutorialSettings::Save();
    }
    progressTutorial();
}

void IntroChicago::placePanel() {
    instantiated = true;
    TutorialPannel = engine::instantiate(panelOf(GameManager::getActiveSceneId()), engine::getObject("Game_UI"));
    const engine::Object& pages = TutorialPannel->child("NonAnimatedPanel");
    Outro1 = pages.find("Outro1");
    Outro2 = pages.find("Outro2");
    Intro1 = pages.find("Intro1");
    Intro2 = pages.find("Intro2");
    Intro3 = pages.find("Intro3");
    Intro4 = pages.find("Intro4");
    Intro5 = pages.find("Intro5");
    Intro6 = pages.find("Intro6");
    for (const auto& page : {Outro1, Outro2, Intro1, Intro2, Intro3, Intro4, Intro5, Intro6}) {
        if (!page) continue;
        auto& button = page->get<engine::Button>("Button");
        // Listeners already on the button are dropped first, so that one tap moves on by one page.
        button.onClick.removeAll();
        onTap(this, button, &IntroChicago::progressTutorial);
    }
}

void IntroChicago::progressTutorial() {
    if (!instantiated) placePanel();

    const std::array pages{Outro1, Outro2, Intro1, Intro2, Intro3, Intro4, Intro5, Intro6};
    show(TutorialPannel, false);
    for (const auto& page : pages)
        show(page, false);

    const int step = TutorialSettings::GetInt(ActiveScene);
    const bool inHollywood = GameManager::getActiveSceneId() == hollywoodScene;
    // Step 7 shows `Intro5` and saves 8. In Hollywood 8 still shows `Intro6`; elsewhere it has no
    // page, and the panel stays hidden.
    const bool hasPage = (step >= 1 && step < sixthPage) || (step == sixthPage && inHollywood);
    if (!hasPage) return;

    show(TutorialPannel, true);
    show(pages.at(static_cast<std::size_t>(step) - 1), true);
    TutorialSettings::SetInt(ActiveScene, step + 1);
    TutorialSettings::Save();
}

} // namespace game
