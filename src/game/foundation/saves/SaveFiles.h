#pragma once

#include "engine/base/Record.h"
#include "engine/base/State.h"
#include "game/foundation/saves/FileType.h"
#include "platform/files/Disk.h"

#include <functional>
#include <map>
#include <optional>

namespace game {

/// Reads and writes records in the save folder. Nothing here throws over a file: one that makes no sense is copied to
/// the damaged folder and reads as absent, a write that fails leaves the old file, and the player is told of both.
class SaveFiles {
public:
    /// Set while the files on disk belong to another game than the one in memory.
    static inline bool& STOP_SAVING = engine::state(false);

    template <class Record>
    static void SaveToJSon(const SaveFile& file, const Record& record) {
        SaveJSonLater(file, engine::toJson(record).pretty());
    }
    /// Nothing if the file is missing or damaged.
    template <class Record>
    static std::optional<Record> LoadFromJSon(const SaveFile& file) {
        std::optional<Record> record;
        readJSon(file, [&record](const engine::Json& json) { record = engine::fromJson<Record>(json); });
        return record;
    }

    static bool JsonOrEncryptedFileExists(const SaveFile& file);
    /// Waits for the disk, and tells whether the text is on it now.
    static bool SaveJSon(const SaveFile& file, const std::string& json);
    /// Does not wait for the disk: the game reads the text back at once, and hears of a failure on a later frame.
    static void SaveJSonLater(const SaveFile& file, const std::string& json);
    /// Empty if the file is missing or damaged.
    static std::string LoadJSon(const SaveFile& file);
    /// Hands the file's value to `use`, which may throw JsonError to call it damaged. Tells whether all went well.
    static bool readJSon(const SaveFile& file, const std::function<void(const engine::Json&)>& use);
    /// Joins the open batch, and does not wait for the disk.
    static void DeleteFileType(const SaveFile& file);
    static void DeleteSceneFile(std::string_view sceneId) { DeleteFileType(SaveFile::ofScene(sceneId)); }
    static void DeleteAllSceneFiles();
    /// Empties the save folder.
    static void ResetGame();
    /// Puts another game in place of this one, as a cloud restore brings it: each kind's file gets its text, and the
    /// file of a kind without one is removed. It is one change, which waits for the disk and tells whether it holds
    /// it. If the disk refuses, every file stays the old game's, which plays on as if nothing had been tried, and the
    /// player is told.
    static bool replaceGame(const std::map<FileType, std::optional<std::string>>& files);

    /// The key of a message that the player has not been shown yet. Each is handed out once in a run.
    static std::optional<std::string> takeUntoldTrouble();

private:
    static std::string readText(const SaveFile& file, const std::function<void(const engine::Json&)>& use);
    static void handLater(const std::string& name, const std::string& json);
    static void handUnwrittenAlong(const std::string& name);
    static void handRemoval(const SaveFile& file);
    static bool changeDisk(const std::function<void()>& change);
    /// Whether a save leaves the disk alone: every save does while the files are another game's, and a record that its
    /// reader would refuse stays in memory, which the game goes on from.
    static bool isKeptBack(const std::string& name, const std::string& json);
    /// A record that its reader would refuse is not written, and the player hears.
    static bool isBeyondItsReader(const std::string& name, const std::string& json);
    static void tellNotWritten(std::string_view reason);
    static void tellRefused(const platform::Disk::Failure& failure) { tellNotWritten(failure.reason); }

    /// By file name, what the disk refused: the game goes on from this, and the next save tries again.
    static inline auto& unwritten = engine::state<std::map<std::string, std::string>>();
    /// By message key, whether it was shown.
    static inline auto& troubles = engine::state<std::map<std::string, bool>>();
};

/// One change of the game across files: every save made while it lives, and every file of the platform's written
/// then, reaches the disk in one step with the others once the outermost batch ends, so that after a kill the next
/// start finds all of them or none. A reward and what it was paid from, a claim's payment and its end:
///
///     const SaveBatch batch;
///     GameManager::addBossMoney(amount);
///     SaveLoadManager::saveGameAndScene();
///     SaveLoadManager::SaveToJSon(FileType::Claims, claims);
///
/// A read inside it gives what was saved in it. A save that waits for the disk takes the batch so far along. The
/// game's latest time goes along with every batch, so that no start finds a save stamped later than its clock.
class SaveBatch {
public:
    SaveBatch();
    SaveBatch(const SaveBatch&) = delete;
    SaveBatch& operator=(const SaveBatch&) = delete;
    ~SaveBatch();

private:
    platform::Disk::Batch batch;
};

} // namespace game
