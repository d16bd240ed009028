#pragma once

#include "engine/core/Component.h"
#include "game/story/dialogue/StoryDialogue.h"

namespace game {

/// A figure on a set. Any of the cast is the same template with their own pictures.
class StoryCharacter : public engine::Component {
public:
    void setData(const CharacterData& data);
    CHARACTERS characterType() const { return character; }
    void SetPose(POSES pose);
    /// What the tail of the figure's speech bubble points at.
    engine::Object& ZipfelTarget() const { return child("ZipfelTarget"); }

private:
    CHARACTERS character = CHARACTERS::Smoky;
};

} // namespace game
