/*
 * Brings the figures on a set in line with a step's character list. Each entry is compared with
 * the figure on its position, which is given a new pose, replaced, or created if the place is
 * empty. Lookups by character or by position both search the `characters` list, so creating and
 * removing a figure must update it.
 */
#include "game/story/dialogue/StorySequence.h"

#include "engine/Engine.h"
#include "game/story/dialogue/StoryCharacter.h"

#include <algorithm>

namespace game {

ENGINE_COMPONENT(StorySequence);

void StorySequence::describe(engine::Binding<StorySequence>& bind) {
    ENGINE_BIND(storySet, characterPositions, IntroComplete);
}

void StorySequence::SetCharacters(const std::vector<CharacterData>& data) {
    // Without places, anchorOf would throw on the first entry.
    if (characterPositions.empty()) return;

    for (const CharacterData& item : data) {
        const auto present = figureOn(item.Position);
        if (present && present->characterType() == item.Character) {
            present->SetPose(item.Pose);
            continue;
        }

        if (present) {
            removeFigure(*present);
        } else {
            // Moves a character to an empty place by removing the old figure first. If Renzo
            // stands at LeftBack and is listed for RightFront, the LeftBack figure goes. The loop
            // ends because removeFigure also takes the figure off the list.
            while (const auto elsewhere = findCharacter(item.Character))
                removeFigure(*elsewhere);
        }
        NewCharacter(item);
    }
}

engine::Ref<StoryCharacter> StorySequence::findCharacter(CHARACTERS character) const {
    const auto figure =
        std::ranges::find_if(characters, [=](auto& each) { return each->characterType() == character; });
    return figure != characters.end() ? *figure : nullptr;
}

engine::Ref<StoryCharacter> StorySequence::figureOn(POSITION position) const {
    const engine::Object& anchor = anchorOf(position);
    const auto figure = std::ranges::find_if(characters, [&](auto& each) { return each->object().isWithin(anchor); });
    return figure != characters.end() ? *figure : nullptr;
}

engine::Object& StorySequence::anchorOf(POSITION position) const {
    // The enum value is the index, so RightFront is entry 1. A position beyond the list makes at()
    // throw.
    return *characterPositions.at(static_cast<std::size_t>(position));
}

void StorySequence::NewCharacter(const CharacterData& item) {
    auto& figure = engine::instantiate("story/StoryFigure", anchorOf(item.Position)).get<StoryCharacter>();
    figure.setData(item);
    characters.emplace_back(figure);
}

void StorySequence::removeFigure(StoryCharacter& figure) {
    figure.object().destroy();
    std::erase_if(characters, [&](const auto& each) { return each.get() == &figure; });
}

} // namespace game
