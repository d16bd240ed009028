/*
 * Waits until the bar's tutorial is done, the first business has never been started over and the
 * story is far enough, then walks through a stored step. The frame update does only the first
 * move, from 0 to 1; after that each call of the progress method acts on the step it finds. The
 * first call builds the page, whose button calls the same method again to swap the page for the
 * map arrow.
 */
#include "game/tutorials/invokers/TutorialPrestigeInvokerBar.h"

#include "engine/widgets/Button.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/saves/TutorialSettings.h"
#include "game/story/StoryQuestManager.h"
#include "game/tutorials/ShownIfThere.h"

namespace game {

ENGINE_COMPONENT(TutorialPrestigeInvokerBar);

namespace {

/// Where the bar's own tutorial leaves its step for good.
constexpr int barTutorialDone = 19;
/// Chapter 8 on screen.
constexpr int chaptersBefore = 6;

constexpr std::string_view arrowCopyName = "TutArrowMap2";

// These values are saved in the settings, so reordering them would change what a stored step
// means.
enum Step { NotStarted, Triggered, PageShown, ArrowShown };

bool firstBusinessNeverStartedOver() {
    const SceneInfo* first = GameManager::getSceneInfo(firstSceneId);
    // A business without scene info counts as never started over.
    return !first || first->PrestigeCounter == 0;
}

} // namespace

void TutorialPrestigeInvokerBar::describe(engine::Binding<TutorialPrestigeInvokerBar>& bind) {
    ENGINE_BIND(TutArrowMap, TutArrowMap2, TutArrowParent, ActiveScene, progressTutorialInvoker);
}

int TutorialPrestigeInvokerBar::step() const {
    return TutorialSettings::GetInt(ActiveScene);
}

void TutorialPrestigeInvokerBar::advance() const {
    TutorialSettings::SetInt(ActiveScene, step() + 1);
}

void TutorialPrestigeInvokerBar::update() {
    if (step() != NotStarted || TutorialSettings::GetInt("B1") != barTutorialDone) return;
    if (!firstBusinessNeverStartedOver() || StoryQuestManager::chapterCounter <= chaptersBefore) return;

    TutorialSettings::SetInt("PrestigeAvailable", 1);
    // The step must leave NotStarted first: the switch has no case for it, and the update would
    // trigger again each frame.
    advance();
    progressTutorialInvoker();
}

void TutorialPrestigeInvokerBar::progressTutorialInvoker() {
    switch (step()) {
    case Triggered:
        loadPanel();
        hideAll();
        advance();
        tutorials::show(TutPanel, true);
        tutorials::show(TutPrestige, true);
        break;
    case PageShown:
        advance();
        tutorials::hide(TutPanel);
        tutorials::hide(TutPrestige);
        tutorials::show(TutArrowMap, true);
        break;
    // The step is not moved on here, so later calls land in this case again.
    case ArrowShown:
        hideAll();
        // One arrow is enough, however often the map is opened from here.
        if (TutArrowMap2 && TutArrowParent && !TutArrowParent->find(arrowCopyName))
            TutArrowMap2.instantiate(TutArrowParent).setActive(true);
        break;
    default: break;
    }
}

void TutorialPrestigeInvokerBar::loadPanel() {
    engine::Object& panel = engine::instantiate("TutorialPanelB1", engine::getObject("Game_UI"));
    TutPanel = panel;
    TutPrestige = panel.child("Tut7");
    // The page starts on its first part, which has to make way for the prestige part.
    panel.child("Tut1").setActive(false);
    onTap(this, TutPrestige->get<engine::Button>("Next"), &TutorialPrestigeInvokerBar::progressTutorialInvoker);
}

void TutorialPrestigeInvokerBar::hideAll() const {
    tutorials::hide(TutPanel);
    tutorials::hide(TutPrestige);
    tutorials::hide(TutArrowMap);
}

} // namespace game
