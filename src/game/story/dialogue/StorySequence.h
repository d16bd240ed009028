#pragma once

#include "engine/core/Component.h"
#include "game/story/dialogue/StoryDialogue.h"

namespace game {

class StoryCharacter;

/// A set, with the figures that stand on it.
class StorySequence : public engine::Component {
public:
    static void describe(engine::Binding<StorySequence>& bind);

    /// Figures on places that the list does not name stay as they are.
    void SetCharacters(const std::vector<CharacterData>& data);
    /// Empty for one who is not on stage.
    engine::Ref<StoryCharacter> findCharacter(CHARACTERS character) const;

    void IntroComplete() { isIntroComplete = true; }
    bool introComplete() const { return isIntroComplete; }

    STORYSET storySet = STORYSET::Distillery;
    std::vector<engine::Ref<StoryCharacter>> characters;

private:
    engine::Ref<StoryCharacter> figureOn(POSITION position) const;
    engine::Object& anchorOf(POSITION position) const;
    void NewCharacter(const CharacterData& item);
    void removeFigure(StoryCharacter& figure);

    /// By `POSITION`. A set with none shows nobody.
    std::vector<engine::Ref<engine::Object>> characterPositions;
    bool isIntroComplete = false;
};

} // namespace game
