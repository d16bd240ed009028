/*
 * Packs the local save files into one JSON array and posts it to the server, and turns such an
 * array back into local files. A download goes through two steps: the constructor keeps the
 * records whose kind it knows and reads the active scene out of the game's record, and
 * ProcessDownloadedFiles writes the records to disk. The two are linked by sceneId, which stays
 * empty when the download holds no usable game, and then nothing is written.
 */
#include "game/foundation/cloud/CloudSave.h"

#include "engine/base/EnumNames.h"
#include "engine/base/Strings.h"
#include "game/foundation/online/account/UserController.h"
#include "game/foundation/saves/GameSaveData.h"
#include "game/foundation/saves/SaveFiles.h"
#include "game/foundation/state/GameSceneManager.h"
#include "platform/desktop/Device.h"
#include "platform/files/Folder.h"

#include <fmt/format.h>

namespace game {
namespace {

std::vector<FileType> allFileTypes() {
    auto types = engine::enumValues<FileType>();
    std::erase(types, FileType::Undefined);
    return types;
}

std::string activeSceneIdOf(const engine::Json& gameSave) {
    try {
        return engine::fromJson<GameSaveData>(gameSave).savedActiveSceneId;
    } catch (const engine::JsonError&) {
        // An unreadable game record counts as no game, through the empty id.
        return {};
    }
}

} // namespace

std::string CloudSave::createAllJSonsString() {
    std::vector<std::string> objects;
    for (const FileType type : allFileTypes()) {
        std::string text = SaveFiles::LoadJSon(type);
        if (text.empty()) continue;

        if (type != FileType::FightSystem) text = engine::Json::parse(text).dump();
        objects.push_back(fmt::format(R"({{"{}":{}}})", engine::enumName(type), text));
    }
    return '[' + engine::join(objects, ",") + ']';
}

void CloudSave::uploadJsonToServer() {
    std::string body = createAllJSonsString();
    // Checked after the files were read, so that damage met during that reading also stops the
    // upload.
    if (platform::saves().hasMetDamage() || !UserController::hasAccount()) return;

    const auto withoutSlashes = [](std::string_view text) { return engine::replaceAll(text, "/", ""); };
    const platform::Device& device = platform::device();
    const std::string parameters =
        FormBase::accountPath("1.0", withoutSlashes(platform::Device::appVersion), withoutSlashes(device.model),
                              withoutSlashes(device.operatingSystem), 0);
    FormBase::post("saveJSON", parameters, std::move(body));
}

CloudSave::CloudSave(std::string_view download) {
    const auto answer = engine::Json::tryParse(download);
    if (!answer || !answer->isArray()) return;

    for (const engine::Json& entry : *answer) {
        if (!entry.isObject() || entry.empty()) continue;
        const FileType type = getFileTypeFromSceneId(entry.keyAt(0));
        // The first record of a kind wins; a later duplicate is ignored.
        if (type != FileType::Undefined) records.try_emplace(type, *entry.begin());
    }
    if (records.contains(FileType::Game)) sceneId = activeSceneIdOf(records.at(FileType::Game));
    // A restored game opens in its business.
    if (!sceneId.empty()) records.at(FileType::Game).set("productionSceneOpen", true);
}

bool CloudSave::ProcessDownloadedFiles() const {
    if (sceneId.empty()) return false;

    // Holds an entry for each file type: one that the download lacks is passed on as nullopt, not
    // left out.
    std::map<FileType, std::optional<std::string>> files;
    for (const FileType type : allFileTypes()) {
        const auto record = records.find(type);
        files[type] = record == records.end() ? std::nullopt : std::optional(record->second.pretty() + '\n');
    }
    if (!SaveFiles::replaceGame(files)) return false;
    // Reached only once the files are replaced; after a refusal both flags keep their values and
    // the old game goes on saving.
    GameSceneManager::gameStarted = false;
    SaveFiles::STOP_SAVING = true;
    return true;
}

} // namespace game
