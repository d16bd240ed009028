#pragma once

#include <string>
#include <string_view>

namespace game {

/// The kinds of save file. The names are keys of the cloud save, and the order is that of an upload.
// clang-format off
enum class FileType {
    Undefined, Game, EventData, CardList, TutorialSettings, Skilltree, ShopItems, EventTracking, PosterCards, Player,
    QuestCounter, StoryQuest, FriendRequests, Racketeering, Christmas, MiniGame, SuperManager, VezazFamily, Vehicle,
    FightSystem, CapoShard, CapoFamily, GearCards,
    A1, A2, A3, A4, A5, B1, B2, B3, B4, B5, C1, C2, C3, C4, C5,
    D1, D2, D3, D4, D5, E1, E2, E3, E4, E5, F1, F2, F3, F4, F5,
    Heist, EventRanking, Claims
};
// clang-format on

/// The member of that name, else `Undefined`.
FileType getFileTypeFromSceneId(std::string_view name);

/// Names one save file: that of a kind, or of a production scene. The event's scene has a file but no kind.
class SaveFile {
public:
    /// Throws for `Undefined`.
    SaveFile(FileType type);
    static SaveFile ofScene(std::string_view sceneId);

    std::string plainName() const { return stem + ".json"; }
    std::string encryptedName() const { return stem + ".dat"; }

private:
    explicit SaveFile(std::string stem) : stem(std::move(stem)) {}

    std::string stem;
};

} // namespace game
