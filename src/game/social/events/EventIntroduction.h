#pragma once

#include "engine/core/Component.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
} // namespace engine

namespace game {

/// Brings the weekend's event to the player's notice once: a speech bubble in a business, and its greeting in the
/// event's business.
class EventInitiator : public engine::Component {
public:
    static constexpr int currentEventIndex = 3;
    static constexpr int firstIntroductionEventScene = 1;
    static constexpr int secondIntroductionEventScene = 2;
    static constexpr int tutorialFinishedState = 38;

    static bool eventSzeneIsOpenAndNeedsToBeInitiated();
    static bool isOnlyOneSceneOpen();

private:
    void start() override;
    void update() override;
    void makeSpeechBubble();

    engine::Ref<engine::Object> gameUITransform;
};

/// The bubble's look: a character, a text that fades, and the buttons that lead on.
class CharacterSpeechBubble : public engine::Component {
public:
    static void describe(engine::Binding<CharacterSpeechBubble>& bind);

    void InitInstance(int id, const std::string& text);
    /// Fades the text out, changes it and the character, and fades it in again.
    void ChangeText(int id, std::string text);
    void activateGo2EventButton();
    void Exit();
    void SelfDesctruct();

private:
    engine::Routine fadeTo(int id, std::string text);
    engine::Routine fadeOut();
    engine::Routine fade(float from, float to);

    std::vector<std::string> _characterSprites;
    engine::Ref<engine::Image> _characterImage;
    engine::Ref<engine::Text> _bubbleText;
    engine::Ref<engine::CanvasGroup> _bubbleGroup;
    engine::Ref<engine::Object> _goToEventButton;
};

/// What the bubble does when it is tapped.
class SpeechBubbleController : public engine::Component {
public:
    void onGoToEventButtonClicked();
    void onNextTextButtonClicked();
    void setPanelComponents();

private:
    void start() override;

    std::vector<int> localizedKeys{1134, 1135};
};

} // namespace game
