#include "game/foundation/saves/SaveFiles.h"

#include "game/foundation/saves/SecureOrn.h"
#include "game/foundation/state/Location.h"
#include "game/foundation/time/GameClock.h"
#include "game/foundation/util/VexLogger.h"
#include "platform/files/DataFolder.h"
#include "platform/files/Folder.h"

#include <algorithm>
#include <iterator>
#include <ranges>
#include <utility>
#include <vector>

#include <fmt/format.h>

namespace game {
namespace {

/// The most that a record's text may hold, as the game writes it, pretty-printed and before it is encrypted.
constexpr std::size_t largestRecord = platform::Folder::largestFile;

/// The batches open now, one inside another: only the outermost writes the game's time down, as the disk takes the
/// inner ones along with it.
int openSaveBatches = 0;

} // namespace

using platform::saves;

bool SaveFiles::JsonOrEncryptedFileExists(const SaveFile& file) {
    return unwritten.contains(file.encryptedName()) || saves().exists(file.encryptedName()) ||
           saves().exists(file.plainName());
}

bool SaveFiles::isBeyondItsReader(const std::string& name, const std::string& json) {
    if (json.size() <= largestRecord) return false;
    // The next start would keep it aside as damaged and lose all of it: the old file stays, and the player hears.
    tellNotWritten(fmt::format("{} would hold {} bytes, more than the game reads", name, json.size()));
    return true;
}

bool SaveFiles::isKeptBack(const std::string& name, const std::string& json) {
    if (STOP_SAVING) return true;
    if (!isBeyondItsReader(name, json)) return false;
    unwritten[name] = json;
    return true;
}

bool SaveFiles::SaveJSon(const SaveFile& file, const std::string& json) {
    const std::string name = file.encryptedName();
    if (isKeptBack(name, json)) return false;
    const SaveBatch batch;
    handUnwrittenAlong(name);
    // The disk leaves a file alone that holds these bytes already. What a read gives may be only on its way there.
    const bool written = changeDisk([&] { saves().write(name, SecureOrn::EncryptString(json)); });
    if (written)
        unwritten.erase(name);
    else
        unwritten[name] = json;
    return written;
}

void SaveFiles::SaveJSonLater(const SaveFile& file, const std::string& json) {
    const std::string name = file.encryptedName();
    if (isKeptBack(name, json)) return;
    const SaveBatch batch;
    handUnwrittenAlong(name);
    handLater(name, json);
}

void SaveFiles::handLater(const std::string& name, const std::string& json) {
    const auto onFailure = [name](const platform::Disk::Failure& failure) {
        tellNotWritten(failure.reason);
        // The game goes on from what the disk refused, unless a later save of the same file has taken its place.
        if (failure.isLatest) unwritten[name] = SecureOrn::DecryptString(failure.bytes);
    };
    const bool handed = changeDisk([&] { saves().writeLater(name, SecureOrn::EncryptString(json), onFailure); });
    if (handed)
        unwritten.erase(name);
    else
        unwritten[name] = json;
}

/// What the disk refused was one change with other files, such as a payment with the end of its claim: a later save
/// of one of them must not reach the disk without the rest, so all that the game still holds unwritten goes with it.
/// A record too long for its reader stays out, as it did when it was saved.
void SaveFiles::handUnwrittenAlong(const std::string& name) {
    std::vector<std::pair<std::string, std::string>> others;
    std::ranges::copy_if(unwritten, std::back_inserter(others), [&name](const auto& each) {
        return each.first != name && each.second.size() <= largestRecord;
    });
    for (const auto& [other, json] : others)
        handLater(other, json);
}

std::string SaveFiles::LoadJSon(const SaveFile& file) {
    return readText(file, [](const engine::Json&) {});
}

bool SaveFiles::readJSon(const SaveFile& file, const std::function<void(const engine::Json&)>& use) {
    return !readText(file, use).empty();
}

std::string SaveFiles::readText(const SaveFile& file, const std::function<void(const engine::Json&)>& use) {
    if (!JsonOrEncryptedFileExists(file)) return {};

    const auto pending = unwritten.find(file.encryptedName());
    const bool isEncrypted = saves().exists(file.encryptedName());
    const std::string name = isEncrypted ? file.encryptedName() : file.plainName();
    try {
        if (pending != unwritten.end()) {
            use(engine::Json::parse(pending->second));
            return pending->second;
        }
        // The bound is on the text that the record is written as; a file too long even encrypted is not read at all.
        if (saves().sizeOf(name).value_or(0) > SecureOrn::encryptedSize(largestRecord))
            throw engine::JsonError("it is larger than any record that the game writes");
        std::string text = saves().read(name).value_or("");
        if (isEncrypted) text = SecureOrn::DecryptString(text);
        if (text.size() > largestRecord) throw engine::JsonError("it holds more than any record that the game writes");

        const engine::Json json = engine::Json::parse(text);
        if (!json.isObject() && !json.isArray()) throw engine::JsonError("it holds no record");
        use(json);
        return text;
    } catch (const std::exception& error) {
        // Whatever a record's reading meets, a table that it indexes past its end too, the file was not the game's.
        VexLogger::Error("LoadJSon for path = " + name + ": " + error.what());
        saves().keepDamaged(name);
        troubles.try_emplace("SaveFileDamaged", false);
        return {};
    }
}

void SaveFiles::DeleteFileType(const SaveFile& file) {
    unwritten.erase(file.encryptedName());
    handRemoval(file);
}

/// A removal takes both names that a record may lie under in one step, and joins the open batch, whose change it is a
/// part of: a removal that waited for the disk would take the batch so far along and split it.
void SaveFiles::handRemoval(const SaveFile& file) {
    const SaveBatch batch;
    changeDisk([&] {
        saves().removeLater(file.plainName(), &tellRefused);
        saves().removeLater(file.encryptedName(), &tellRefused);
    });
}

void SaveFiles::DeleteAllSceneFiles() {
    for (const std::string& sceneId : sceneOrderList())
        DeleteSceneFile(sceneId);
}

void SaveFiles::ResetGame() {
    changeDisk([] { saves().removeAll(); });
    // After the removal, which tells the failures of the files' last writes.
    unwritten.clear();
}

bool SaveFiles::replaceGame(const std::map<FileType, std::optional<std::string>>& files) {
    if (STOP_SAVING) return false;
    // A record that the next start would keep aside would leave the game without that file.
    const auto isReadable = [](const auto& each) {
        return !each.second || !isBeyondItsReader(SaveFile(each.first).encryptedName(), *each.second);
    };
    if (!std::ranges::all_of(files, isReadable)) return false;
    const auto lastWritten =
        std::ranges::find_if(files | std::views::reverse, [](const auto& each) { return each.second.has_value(); });
    if (lastWritten == std::ranges::rend(files)) return false;
    // A damaged file is copied aside before the batch writes over it, since a copy waits for the disk.
    if (!changeDisk([] { saves().copyDamagedAside(); })) return false;

    // What the disk refused of the old game has no place in the new one; nor, if the disk refuses the new one, has
    // any of it in the old, which goes on: nothing of this goes along with a later save.
    bool isOnDisk = false;
    {
        const SaveBatch batch;
        for (const auto& [type, json] : files) {
            const std::string name = SaveFile(type).encryptedName();
            if (!json)
                handRemoval(type);
            else if (type != lastWritten->first)
                changeDisk([&] { saves().writeLater(name, SecureOrn::EncryptString(*json), &tellRefused); });
        }
        // It takes the batch along, so that all of it reaches the disk in one step, and tells whether it did.
        const std::string name = SaveFile(lastWritten->first).encryptedName();
        isOnDisk = changeDisk([&] { saves().write(name, SecureOrn::EncryptString(*lastWritten->second)); });
    }
    if (isOnDisk) unwritten.clear();
    return isOnDisk;
}

bool SaveFiles::changeDisk(const std::function<void()>& change) {
    try {
        change();
        return true;
    } catch (const std::runtime_error& error) {
        tellNotWritten(error.what());
        return false;
    }
}

void SaveFiles::tellNotWritten(std::string_view reason) {
    VexLogger::Error("Cannot save: " + std::string(reason));
    troubles.try_emplace("SaveFileNotWritten", false);
}

SaveBatch::SaveBatch() : batch(platform::dataFolder().disk()) {
    ++openSaveBatches;
}

SaveBatch::~SaveBatch() {
    if (--openSaveBatches == 0) GameClock::writeDown();
}

std::optional<std::string> SaveFiles::takeUntoldTrouble() {
    // The preferences beside the saves are the platform's, which keeps their damaged file aside by itself.
    if (platform::dataFolder().root().hasMetDamage()) troubles.try_emplace("SaveFileDamaged", false);
    // A save that the disk committed and could not put in place: the game plays on from it, and the player hears.
    if (platform::dataFolder().disk().hasUnfinishedChange()) troubles.try_emplace("SaveFileNotWritten", false);
    for (auto& [key, told] : troubles) {
        if (!std::exchange(told, true)) return key;
    }
    return std::nullopt;
}

} // namespace game
