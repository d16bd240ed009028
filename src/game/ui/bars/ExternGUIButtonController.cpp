/*
 * Runs the buttons around a business and keeps the left column in step with the game. `start`
 * wires the taps, then `refresh` works out afresh which buttons of the column belong on screen,
 * first after a short delay and then on a timer. `handleButtons` is separate from this: it changes
 * whether buttons react, and leaves to `refresh` which of the column's buttons are active.
 */
#include "game/ui/bars/ExternGUIButtonController.h"

#include "engine/graphics/CanvasGroup.h"
#include "engine/widgets/Button.h"
#include "game/fight/raids/CapoAttackController.h"
#include "game/foundation/Foundation.h"
#include "game/idle/floors/FloorController.h"
#include "game/shop/ShopItemsManager.h"
#include "game/social/league/EventInfoController.h"
#include "game/story/StoryQuestManager.h"
#include "game/ui/bars/OfferButtons.h"
#include "game/ui/bars/SideButtonColumns.h"
#include "game/ui/bars/SwitchCamera.h"
#include "game/ui/effects/TemporaryPrefabController.h"

namespace game {

namespace {

constexpr double refreshSeconds = 5;
constexpr double settlingSeconds = 0.1;
// Compared with the counter, which starts at zero: at 4, the fifth chapter, the event stays
// hidden, and at 5, the sixth, it may show.
constexpr int chaptersBeforeEvents = 5;

// The two boost buttons are the ones of this name.
constexpr std::string_view boostButtonName = "Button";

// The buttons outside the left column that are locked during an unlocking. The paths must match
// the scene's object names, and an entry whose last part is "Button" is also faded out by `lock`.
constexpr std::array lockablePaths{
    "Settings Button",
    "Top/CurrencyPanel/SUPERCASH BACKGROUND",
    "BottomNavBarPanel/ButtonsPanel/ShopButton",
    "BottomNavBarPanel/ButtonsPanel/AdBoostButton/Button",
    "BottomNavBarPanel/ButtonsPanel/FastForwardButton/Button",
    "BottomNavBarPanel/ButtonsPanel/IdleOverviewButton",
    "BottomNavBarPanel/ButtonsPanel/MapButton",
};

bool isFirstBusiness() {
    return baseSceneName() == sceneNameOf(firstSceneId);
}

} // namespace

ENGINE_COMPONENT(ExternGUIButtonController);

void ExternGUIButtonController::describe(engine::Binding<ExternGUIButtonController>& bind) {
    ENGINE_BIND(openEventPanel, deactivateInviteTutorial);
}

void ExternGUIButtonController::start() {
    wirePanel("Settings Button", "SettingsScene");
    wirePanel("TutorialExplanation", "TutorialExplanation");
    wirePanel("LeftButtonPanel/VezazFamilyMembership", "FamilyMembership");
    wirePanel("LeftButtonPanel/EventPackage", "EventPackage");
    onTap(this, "LeftButtonPanel/EventButton", &ExternGUIButtonController::openEventPanel);
    // The boost handler asks the double-click guard itself; the defend handler needs none, as it
    // only moves the camera.
    get<engine::Button>("LeftButtonPanel/PowerUpButton")
        .onClick.add(this, &ExternGUIButtonController::onBoostButtonClicked);
    get<engine::Button>("LeftButtonPanel/DefendButton")
        .onClick.add(this, &ExternGUIButtonController::showAttackedPlace);

    if (!isFirstBusiness()) child("TutorialExplanation").setActive(false);
    // Without this early pass the column would wait for the timer before it matched the game's
    // state.
    SetTime();
    every(refreshSeconds, [this] { refresh(); }, refreshSeconds);
}

// The lambda owns its copy of the name, since it runs long after this call has returned.
void ExternGUIButtonController::wirePanel(std::string_view buttonPath, std::string sceneName) {
    onTap(this, buttonPath, [sceneName = std::move(sceneName)] { SceneChangeManager::LoadSceneAdditive(sceneName); });
}

void ExternGUIButtonController::refresh() {
    // With a single floor there is nothing for the camera to take the player to.
    const auto floors = engine::findComponent<FloorController>("HellFloorgrid");
    // The test for `floors` comes before its use: where the grid is not found, the button stays
    // hidden.
    const bool mustDefend = CapoAttackController::isAnyBlockadeActive() && floors && floors->getNumUnlockedFloors() > 1;

    const bool showsEvent =
        EventInfoController::IsEventActive() && StoryQuestManager::chapterCounter >= chaptersBeforeEvents;
    const engine::Object& buttons = child("LeftButtonPanel");
    buttons.child("VezazFamilyMembership").setActive(ShopItemsManager::vezazClubIndex == 1);
    buttons.child("DefendButton").setActive(mustDefend);
    buttons.child("EventButton").setActive(showsEvent);
    // The package needs a running event as well, and the mere presence of its preference hides it,
    // whatever the value.
    buttons.child("EventPackage").setActive(showsEvent && !platform::preferences().hasKey("EventPackage"));
    get<OfferButtons>().handlePackageActivationStates();
}

void ExternGUIButtonController::showAttackedPlace() {
    // A floor blockade takes precedence: if another one is active too, the camera still goes to
    // the bottom.
    if (CapoAttackController::floorBlockadeActive) {
        scripts<SwitchCamera>().lerpToBottom();
    } else {
        scripts<SwitchCamera>().lerpToTop();
    }
}

void ExternGUIButtonController::handleButtons(bool interactable) {
    for (const char* path : lockablePaths)
        lock(get<engine::Button>(path), !interactable);
    // The column's children are chosen by tag, because a child without it need not carry a button.
    // Buttons nested deeper are not reached.
    for (const auto& button : child("LeftButtonPanel").children()) {
        if (button->tag() == SideButtonColumns::buttonTag) lock(button->get<engine::Button>(), !interactable);
    }
}

void ExternGUIButtonController::lock(engine::Button& button, bool locked) {
    button.setInteractable(!locked);
    // The boosts cannot be used on a floor that is still opening, so they step out of sight meanwhile.
    if (button.object().name() == boostButtonName)
        button.object().getOrAdd<engine::CanvasGroup>().setAlpha(locked ? 0 : 1);
}

void ExternGUIButtonController::SetTime() {
    // Not at once: a window that has only just opened is not yet less than a day long.
    after(settlingSeconds, [this] { refresh(); });
}

void ExternGUIButtonController::activateBlockadeBasherInformationPanel(std::string_view text) {
    TemporaryPrefabController::show(object(), text);
}

void ExternGUIButtonController::onBoostButtonClicked() {
    if (!DoubleClickSuppressor::suppress()) SceneChangeManager::LoadSceneAdditive("BoostInventoryScene");
}

void ExternGUIButtonController::openEventPanel() {
    engine::instantiate("RankingEventPanel", object());
}

void ExternGUIButtonController::deactivateInviteTutorial() {
    // The arrow may be absent, and outside the first business it is left as it is.
    const auto arrow = find("LeftButtonPanel/SocialButton/TutorialArrow");
    if (arrow && isFirstBusiness()) arrow->setActive(false);
}

} // namespace game
