#pragma once

#include <string>
#include <vector>

namespace engine {
template <class T>
class Binding;
}

namespace game {

// The story file and the pictures go by the names of these members.

enum class CHARACTERS {
    Smoky,
    NicoPistachio,
    TheAbacus,
    StoutLenny,
    DiceyVarrone,
    Renzo,
    GenericGangster,
    GenericCivilian,
    Player,
    RoccoValtieri,
    Phone,
    OfficerShmoe,
    Balzoni,
    Fausto,
    Lazlo,
};

enum class STORYSET {
    Distillery,
    Bar,
    Bank,
    Laundry,
    Harbor,
    VezazQuarter,
    Restaurant,
    DarkAlley,
    FullscreenText,
    Phone
};
enum class POSITION { LeftFront, RightFront, LeftBack, RightBack, MiddleBack, MiddleFront };
enum class POSES { Neutral, Happy, Angry, Sad };

struct CharacterData {
    static void describe(engine::Binding<CharacterData>& bind);

    POSITION Position = POSITION::LeftFront;
    CHARACTERS Character = CHARACTERS::Smoky;
    POSES Pose = POSES::Neutral;
    /// Those on the right look to the left.
    bool FlipX = false;

    bool operator==(const CharacterData&) const = default;
};

/// One step of an episode: who says what, where, and before whom.
struct StoryDialogue {
    /// For steps written into a scene by hand.
    static void describe(engine::Binding<StoryDialogue>& bind);

    std::string textSpoken;
    CHARACTERS characterSpeaking = CHARACTERS::Smoky;
    std::vector<CharacterData> characters;
    STORYSET background = STORYSET::Distillery;
};

} // namespace game
