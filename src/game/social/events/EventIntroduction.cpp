/*
 * Introduces the event with a speech bubble. EventInitiator makes the bubble, either at its start
 * in the event scene or from update once its conditions hold elsewhere. SpeechBubbleController
 * then chooses text, character and buttons by eventState, and its taps raise that number until
 * CharacterSpeechBubble fades out and is destroyed. As the number is kept in GameManager and not
 * in the bubble, a new bubble goes on where the last one stopped.
 */
#include "game/social/events/EventIntroduction.h"

#include "engine/graphics/CanvasGroup.h"
#include "engine/widgets/Button.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/saves/TutorialSettings.h"
#include "game/idle/offline/OfflineManager.h"
#include "game/social/league/EventInfoController.h"

namespace game {

namespace {

constexpr double fadeSeconds = 0.25;
constexpr double destructionDelay = 0.5;
// Both are positions in _characterSprites, so that list needs at least 13 entries for both
// characters to appear.
constexpr int evenStateCharacter = 11;
constexpr int oddStateCharacter = 12;

bool isEventScene() {
    return GameManager::getActiveSceneId() == "Event" || baseSceneName() == eventSceneId;
}

} // namespace

ENGINE_COMPONENT(EventInitiator);
ENGINE_COMPONENT(CharacterSpeechBubble);
ENGINE_COMPONENT(SpeechBubbleController);

bool EventInitiator::eventSzeneIsOpenAndNeedsToBeInitiated() {
    const int state = GameManager::eventState;
    return isEventScene() && (state == firstIntroductionEventScene || state == secondIntroductionEventScene);
}

bool EventInitiator::isOnlyOneSceneOpen() {
    return engine::scenes().count() == 1;
}

void EventInitiator::start() {
    gameUITransform = engine::findObject("Canvas/Game_UI");
    // Independent of eventIndex: the event scene greets at each start while eventState is 1 or 2.
    if (eventSzeneIsOpenAndNeedsToBeInitiated()) makeSpeechBubble();
}

void EventInitiator::update() {
    // Time left alone would hold on a weekday too, as the window then lies ahead; the bubble is for an event that runs.
    const bool isDue = isOnlyOneSceneOpen() && OfflineManager::offlineManagerHandleOfflineTimeCalled() &&
                       TutorialSettings::GetInt(firstSceneId) >= tutorialFinishedState &&
                       EventInfoController::IsEventActive();
    // An eventIndex of 2 lets the bubble through and becomes 3 below, which stops this check from
    // then on. Raising currentEventIndex announces the next event once more.
    if (!isDue || GameManager::eventIndex >= currentEventIndex) return;
    makeSpeechBubble();
    GameManager::eventIndex = currentEventIndex;
}

void EventInitiator::makeSpeechBubble() {
    if (gameUITransform) engine::instantiate("social/CharacterSpeechBubble", gameUITransform);
}

void CharacterSpeechBubble::describe(engine::Binding<CharacterSpeechBubble>& bind) {
    ENGINE_BIND(_characterSprites, _characterImage, _bubbleText, _bubbleGroup, _goToEventButton, SelfDesctruct);
}

void CharacterSpeechBubble::InitInstance(int id, const std::string& text) {
    _bubbleText->setText(text);
    // An id outside the list changes only the text and keeps the character shown before.
    if (id >= 0 && id < static_cast<int>(_characterSprites.size()))
        _characterImage->setSprite(_characterSprites.at(static_cast<std::size_t>(id)));
}

void CharacterSpeechBubble::ChangeText(int id, std::string text) {
    runUntilDestroyed(fadeTo(id, std::move(text)));
}

engine::Routine CharacterSpeechBubble::fadeTo(int id, std::string text) {
    // Starts from the present alpha, so a bubble that is partly faded does not jump. Text and
    // character change while nothing is visible.
    co_await fade(_bubbleGroup->alpha(), 0);
    InitInstance(id, text);
    co_await fade(0, 1);
}

engine::Routine CharacterSpeechBubble::fade(float from, float to) {
    // Unscaled time keeps the fade going when game time is slowed or stopped. Fading from 1 to 0,
    // the alpha after 0.1 of the 0.25 seconds is 0.6.
    for (double time = 0; time < fadeSeconds; time += engine::clock().unscaledDeltaTime()) {
        _bubbleGroup->setAlpha(static_cast<float>(from + (to - from) * time / fadeSeconds));
        co_await engine::nextFrame();
    }
    // The loop ends at or past the full time without drawing the last step, so the exact end value
    // is set here.
    _bubbleGroup->setAlpha(to);
}

void CharacterSpeechBubble::activateGo2EventButton() {
    _goToEventButton->setActive(GameManager::eventState == 0);
}

void CharacterSpeechBubble::Exit() {
    runUntilDestroyed(fadeOut());
}

engine::Routine CharacterSpeechBubble::fadeOut() {
    co_await fade(_bubbleGroup->alpha(), 0);
    SelfDesctruct();
}

void CharacterSpeechBubble::SelfDesctruct() {
    object().destroyAfter(destructionDelay);
}

void SpeechBubbleController::start() {
    onTap(this, "GoToEventButton", &SpeechBubbleController::onGoToEventButtonClicked);
    onTap(this, "FullscreenButton", &SpeechBubbleController::onNextTextButtonClicked);
    setPanelComponents();
}

void SpeechBubbleController::setPanelComponents() {
    auto& bubble = get<CharacterSpeechBubble>();
    bubble.activateGo2EventButton();
    const int state = GameManager::eventState;
    child("BackgroundGradient/RedArrow").setActive(state != 0);
    VexLogger::Info(std::string("setPanelComponents value = ") + (state != 0 ? "True" : "False"));
    // Beyond the last text the greeting is said again.
    const int key =
        localizedKeys.at(static_cast<std::size_t>(std::clamp(state, 0, static_cast<int>(localizedKeys.size()) - 1)));
    // State 0 gives text 1134 with character 11, state 1 gives 1135 with character 12, and state 2
    // gives 1135 again with character 11.
    bubble.ChangeText(state % 2 == 1 ? oddStateCharacter : evenStateCharacter, localize(std::to_string(key)));
}

void SpeechBubbleController::onGoToEventButtonClicked() {
    playSound("click");
    // From 0 this leads to 1, the state in which EventInitiator greets the player once the event
    // scene opens.
    ++GameManager::eventState;
    SceneChangeManager::LoadSceneAdditive("SeasonScene");
    get<CharacterSpeechBubble>().Exit();
}

void SpeechBubbleController::onNextTextButtonClicked() {
    playSound("click");
    // In state 0 the bubble waits for its own button, so a tap elsewhere must not move the state
    // on.
    if (GameManager::eventState == 0) return;
    ++GameManager::eventState;
    // With two texts, a tap in state 1 gives 2 and closes the bubble. The next start in the event
    // scene shows it once more, and the tap there gives 3, which ends the greetings.
    if (GameManager::eventState > static_cast<int>(localizedKeys.size()) - 1)
        get<CharacterSpeechBubble>().Exit();
    else
        setPanelComponents();
}

} // namespace game
