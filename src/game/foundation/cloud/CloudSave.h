#pragma once

#include "engine/base/Json.h"
#include "game/foundation/saves/FileType.h"

#include <map>

namespace game {

/// All save files as the server keeps them: an array with one `{"<kind>": <record>}` for each.
class CloudSave {
public:
    static std::string createAllJSonsString();
    /// Sends the files and does not wait for the answer. After any damage in this run it sends nothing, so that the
    /// server's copy can still be restored.
    static void uploadJsonToServer();

    CloudSave() = default;
    /// Whatever is not such an array gives a save with no game.
    explicit CloudSave(std::string_view download);

    /// Puts the files in place of the local ones in one change, and stops all saving until the game is loaded from
    /// them. False if the disk refused them, and then the game in memory and on the disk is still the old one.
    bool ProcessDownloadedFiles() const;

private:
    std::map<FileType, engine::Json> records;
    std::string sceneId;
};

} // namespace game
