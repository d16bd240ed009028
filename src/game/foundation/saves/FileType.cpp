/*
 * Turns a save kind or scene id into the file name stem that `SaveFile` extends with `.json` or
 * `.dat`.
 */
#include "game/foundation/saves/FileType.h"

#include "engine/base/EnumNames.h"
#include "game/foundation/state/Location.h"

#include <stdexcept>

namespace game {
namespace {

std::string sceneStem(std::string_view name) {
    return "Scene_" + std::string(name) + "_save";
}

std::string stemOf(FileType type) {
    switch (type) {
    case FileType::Undefined: throw std::invalid_argument("Cannot retrieve path from FileType.Undefined");
    case FileType::Game: return "Game_save";
    case FileType::Player: return "PlayerProfile";
    case FileType::Racketeering: return "Racketeerings";
    case FileType::GearCards: return "GearCard";
    default: break;
    }
    // The range test relies on A1 to F5 being declared without a gap: B2 gives `Scene_B2_save`,
    // while Heist keeps its bare name.
    const bool isNamedLikeScene = type == FileType::CapoFamily || (type >= FileType::A1 && type <= FileType::F5);
    return isNamedLikeScene ? sceneStem(engine::enumName(type)) : engine::enumName(type);
}

} // namespace

FileType getFileTypeFromSceneId(std::string_view name) {
    return engine::parseEnum<FileType>(name).value_or(FileType::Undefined);
}

SaveFile::SaveFile(FileType type) : stem(stemOf(type)) {}

// The stem equals that of the matching kind, so scene A1 and `FileType::A1` share one file.
SaveFile SaveFile::ofScene(std::string_view sceneId) {
    return SaveFile(sceneStem(sceneId == eventSceneId ? "Event" : sceneId));
}

} // namespace game
