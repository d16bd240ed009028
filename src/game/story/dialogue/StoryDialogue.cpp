/*
 * Names the fields through which a dialogue step, and the characters nested in it, are bound to
 * outside data.
 */
#include "game/story/dialogue/StoryDialogue.h"

#include "engine/Engine.h"

namespace game {

void CharacterData::describe(engine::Binding<CharacterData>& bind) {
    ENGINE_BIND(Position, Character, Pose, FlipX);
}

void StoryDialogue::describe(engine::Binding<StoryDialogue>& bind) {
    ENGINE_BIND(textSpoken, characterSpeaking, characters, background);
}

} // namespace game
