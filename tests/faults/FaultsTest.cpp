/*
 * Boots the game on copies of saved games and gives the fault tests their tools for reading,
 * altering and restoring the save folder. files() takes a snapshot as a plain map, withChange
 * returns an altered copy of one, and bootOn writes such a map back and starts the game on it.
 * problemWith and expectSoundBalances then judge a file or the running game.
 */
#include "FaultsTest.h"

#include "engine/base/Json.h"
#include "engine/scenefile/Assets.h"
#include "game/fightmodes/bullets/BulletManager.h"
#include "game/foundation/saves/SaveFiles.h"
#include "game/foundation/saves/SecureOrn.h"
#include "game/foundation/scenes/SceneChangeManager.h"
#include "game/foundation/state/GameManager.h"
#include "platform/files/DataFolder.h"

#include <cmath>
#include <cstdlib>

namespace faults {

// Only the exact value "1" turns the long runs on; an unset variable or any other text leaves the
// quick ones.
bool FaultsTest::isSoak() {
    const char* soak = std::getenv("CORVADO_SOAK"); // NOLINT(concurrency-mt-unsafe)
    return soak != nullptr && std::string_view(soak) == "1";
}

void FaultsTest::bootFrom(std::string_view fixture) {
    // A folder of its own, which the quitting of the game before it cannot touch.
    otherDataFolder = dataFolder().path() / std::to_string(++boots) / fixture;
    // The fixture name can hold slashes, as in "plays/chapter-1", and copy would not create the
    // missing parents itself.
    std::filesystem::create_directories(otherDataFolder);
    std::filesystem::copy(engine::programFolder() / "tests/saves" / fixture, otherDataFolder,
                          std::filesystem::copy_options::recursive);
    boot();
}

void FaultsTest::bootOn(const Files& wanted) {
    putBack(wanted);
    // Set before boot ends the running game, whose last save would otherwise overwrite the files
    // just put back.
    game::SaveFiles::STOP_SAVING = true;
    boot();
}

std::filesystem::path FaultsTest::damagedFolder() const {
    return otherDataFolder / "damaged";
}

bool FaultsTest::switchTo(const std::string& scene) {
    game::SceneChangeManager::LoadScene(scene);
    // 1800 frames are 30 seconds at 60 frames a second; the loop stops as soon as the scene is the
    // base.
    for (int frame = 0; frame < 60 * 30 && engine::scenes().base().name() != scene; ++frame)
        frames();
    return engine::scenes().base().name() == scene;
}

Files files() {
    // What the game has handed to the disk's writer so far is on the disk first.
    platform::dataFolder().disk().awaitAll();
    Files found;
    for (const auto& entry : std::filesystem::directory_iterator(platform::saves().path())) {
        // Subfolders are skipped, so a snapshot holds only files directly in the save folder.
        if (entry.is_regular_file()) found[entry.path().filename()] = engine::readTextFile(entry.path());
    }
    return found;
}

void putBack(const Files& wanted) {
    // files() first waits for pending writes and returns its own map, so files can be removed
    // during the loop and no late write brings one back.
    for (const auto& [name, bytes] : files()) {
        if (!wanted.contains(name)) std::filesystem::remove(platform::saves().path() / name);
    }
    // Past the folder, which would take the old bytes of a damaged file for safekeeping first.
    for (const auto& [name, bytes] : wanted)
        platform::dataFolder().disk().write(platform::saves().path() / name, bytes);
}

std::string plainText(const std::string& name, const std::string& bytes) {
    return name.ends_with(".dat") ? game::SecureOrn::DecryptString(bytes) : bytes;
}

std::string fileBytes(const std::string& name, const std::string& text) {
    return name.ends_with(".dat") ? game::SecureOrn::EncryptString(text) : text;
}

// The encrypted name wins if both are present. The plain name is returned even if neither is, and
// withChange then throws at its lookup.
std::string nameOf(const Files& files, game::FileType type) {
    const game::SaveFile file(type);
    return files.contains(file.encryptedName()) ? file.encryptedName() : file.plainName();
}

bool isKeptIn(const std::filesystem::path& folder, const std::string& bytes) {
    std::error_code missing;
    // With the error code, a folder that does not exist yields no entries, and the answer is false
    // instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, missing)) {
        if (engine::readTextFile(entry.path()) == bytes) return true;
    }
    return false;
}

// Recurses one path step at a time and rebuilds only the branch on the path; `record` itself stays
// unchanged.
engine::Json withMember(const engine::Json& record, std::span<const std::string> path,
                        const std::optional<engine::Json>& value) {
    // The path is used up here, so the value replaces the whole record; without a value, an empty
    // object does.
    if (path.empty()) return value.value_or(engine::Json::object());
    engine::Json changed = record;
    if (record.isArray()) {
        changed = engine::Json::array();
        for (std::size_t index = 0; index < record.size(); ++index) {
            // Taking "1" out of [a, b, c] gives [a, c]. An index past the end changes nothing, and
            // a step that is not a number makes stoul throw.
            const bool isOnPath = index == std::stoul(path.front());
            if (isOnPath && path.size() == 1 && !value) continue;
            changed.push(isOnPath ? withMember(record.at(index), path.subspan(1), value) : record.at(index));
        }
        return changed;
    }
    if (path.size() == 1 && !value) {
        changed.erase(path.front());
        return changed;
    }
    return changed.set(path.front(), withMember(record[path.front()], path.subspan(1), value));
}

Files withChange(const Files& good, game::FileType type, const MemberPath& path,
                 const std::optional<engine::Json>& value) {
    Files changed = good;
    const std::string name = nameOf(good, type);
    // The same name governs decoding and encoding, so an encrypted record is encrypted again after
    // the change.
    changed[name] =
        fileBytes(name, withMember(engine::Json::parse(plainText(name, good.at(name))), path, value).pretty());
    return changed;
}

std::string problemWith(const std::string& name, const std::string& bytes) {
    try {
        const engine::Json json = engine::Json::parse(plainText(name, bytes));
        // A bare number or string is valid JSON but no record, so parsing alone does not settle
        // it.
        if (!json.isObject() && !json.isArray()) return "holds no record";
        return {};
    } catch (const std::runtime_error& error) {
        return error.what();
    }
}

void expectSoundBalances(const std::string& where) {
    for (const game::Location city : game::cities) {
        const double cash = game::GameManager::getCashMoney(city);
        // Infinity would pass the comparison with zero, so finiteness is checked as well.
        EXPECT_TRUE(std::isfinite(cash) && cash >= 0) << where << ": cash " << cash;
    }
    EXPECT_GE(game::GameManager::getBossMoney(), 0) << where;
    EXPECT_GE(game::GameManager::getDiamonds(), 0) << where;
    // The bullets of the top bar, and the store beside them that fills while the player is away.
    for (const double bullets : {game::BulletManager::bullets, game::BulletManager::bulletsStored})
        EXPECT_TRUE(std::isfinite(bullets) && bullets >= 0) << where << ": bullets " << bullets;
}

std::string noise(std::mt19937& random, std::size_t most) {
    // `most` must be above zero, for it is the divisor: with 4, the remainder 0 to 3 gives a
    // length of 1 to 4.
    std::string bytes(1 + random() % most, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(random());
    return bytes;
}

} // namespace faults
