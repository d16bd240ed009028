#include "FaultsTest.h"
#include "engine/Engine.h"
#include "engine/base/Json.h"
#include "engine/scenefile/Assets.h"
#include "game/foundation/cloud/CloudSave.h"
#include "game/foundation/saves/FileType.h"
#include "game/foundation/saves/GameSaveData.h"
#include "game/foundation/saves/SaveLoadManager.h"
#include "game/foundation/saves/SecureOrn.h"
#include "game/foundation/state/GameManager.h"
#include "platform/files/DataFolder.h"

#include <functional>
#include <limits>
#include <random>

namespace faults {
namespace {

using game::SecureOrn;
using SaveFiles = FaultsTest;

/// A few minutes into the first chapter, with a file of every kind that it has written.
constexpr std::string_view playedGame = "plays/chapter-1";
constexpr std::string_view playSome = "wait 2\nminimise\nrestore\nwait 2";

enum class Damage { Empty, CutShort, Random, WrongTypes };

/// A value of another type than that one.
engine::Json otherType(const engine::Json& value) {
    if (value.isObject()) return engine::Json::array({1, "two"});
    if (value.isArray()) return engine::Json::object({{"value", "none"}});
    if (value.isString()) return -7.5;
    return "seven";
}

/// The record with one member, picked by `random`, of another type.
std::string withWrongType(const std::string& text, std::mt19937& random) {
    engine::Json record = engine::Json::parse(text);
    if (record.empty()) return engine::Json::array({record}).dump();
    const std::size_t position = random() % record.size();
    if (record.isArray()) {
        engine::Json changed = engine::Json::array();
        for (std::size_t index = 0; index < record.size(); ++index)
            changed.push(index == position ? otherType(record.at(index)) : record.at(index));
        return changed.pretty();
    }
    const std::string key = record.keyAt(position);
    return record.set(key, otherType(record.at(key))).pretty();
}

std::string damaged(const std::string& name, const std::string& bytes, Damage damage, std::mt19937& random) {
    const bool isEncrypted = name.ends_with(".dat");
    const std::string text = plainText(name, bytes);
    const auto encrypted = [isEncrypted](const std::string& plain) {
        return isEncrypted ? SecureOrn::EncryptString(plain) : plain;
    };
    switch (damage) {
    case Damage::Empty: return {};
    case Damage::CutShort: return encrypted(text.substr(0, random() % text.size()));
    case Damage::Random: return noise(random, 400);
    case Damage::WrongTypes: return encrypted(withWrongType(text, random));
    }
    return bytes;
}

bool isKeptIn(const std::filesystem::path& folder, const std::string& bytes) {
    std::error_code missing;
    for (const auto& entry : std::filesystem::directory_iterator(folder, missing)) {
        if (engine::readTextFile(entry.path()) == bytes) return true;
    }
    return false;
}

TEST_F(SaveFiles, EachDamagedFileIsKeptAndCostsNoOther) {
    bootFrom(playedGame);
    play(playSome);
    const Files good = files();
    ASSERT_GT(good.size(), 10U);
    // What the same play leaves of each file when nothing is damaged.
    bootOn(good);
    play(playSome);
    const Files undamaged = files();
    // The kinds that this game has not written yet are damaged as a file of some record that turns up.
    Files victims = good;
    for (int type = 1; type <= static_cast<int>(game::FileType::EventRanking); ++type) {
        victims.try_emplace(game::SaveFile(static_cast<game::FileType>(type)).encryptedName(),
                            SecureOrn::EncryptString(R"({"savedVersion": "1.0", "items": [1, 2], "count": 3})"));
    }

    std::mt19937 random(21);
    int fileNumber = 0;
    for (int pass = 0; pass < rounds(1, 5); ++pass) {
        for (const auto& [name, bytes] : victims) {
            ++fileNumber;
            for (const Damage damage : {Damage::Empty, Damage::CutShort, Damage::Random, Damage::WrongTypes}) {
                // A record of another shape has no members of the wrong type; the game may well take it as empty.
                const bool isWritten = good.contains(name);
                if (!isWritten && damage == Damage::WrongTypes) continue;
                // In a quick run each file meets one of the damages.
                if (!isSoak() && fileNumber % (isWritten ? 4 : 3) != static_cast<int>(damage)) continue;

                std::filesystem::remove_all(damagedFolder());
                Files start = good;
                start[name] = damaged(name, bytes, damage, random);
                bootOn(start);
                play(playSome);

                const Files after = files();
                const auto kept = after.find(name);
                EXPECT_TRUE((kept != after.end() && kept->second == start[name]) ||
                            isKeptIn(damagedFolder(), start[name]))
                    << name << " damaged in the way " << static_cast<int>(damage);
                // A file that was there beside it is byte for byte what it would be. The damaged record may be
                // written afresh under its other name, and so may a record that the game starts anew without it.
                for (const auto& [other, otherBytes] : after) {
                    if (other == name) continue;
                    if (start.contains(other))
                        EXPECT_TRUE(undamaged.contains(other) && otherBytes == undamaged.at(other))
                            << other << " changed after " << name;
                    else
                        EXPECT_EQ(problemWith(other, otherBytes), "") << other << " after " << name;
                }
                for (const auto& [other, otherBytes] : start)
                    EXPECT_TRUE(other == name || after.contains(other)) << other << " is gone after " << name;
                std::error_code missing;
                EXPECT_LE(std::distance(std::filesystem::directory_iterator(damagedFolder(), missing), {}), 1);
                EXPECT_EQ(takeFaults(), "") << name;
            }
        }
    }
}

/// The game save's text with one member's value written as it stands, which may be no JSON that a writer makes.
std::string withMember(const std::string& text, const std::string& member, const std::string& value) {
    constexpr std::string_view placeholder = R"("<the value>")";
    std::string changed = engine::Json::parse(text).set(member, "<the value>").pretty();
    return changed.replace(changed.find(placeholder), placeholder.size(), value);
}

TEST_F(SaveFiles, AnAmountThatNoGameCanHoldMakesADamagedFileAndNoneIsWritten) {
    bootFrom(playedGame);
    play(playSome);
    const Files good = files();
    const game::SaveFile gameFile(game::FileType::Game);
    const bool isEncrypted = good.contains(gameFile.encryptedName());
    const std::string gameSave = isEncrypted ? gameFile.encryptedName() : gameFile.plainName();
    const std::string text = plainText(gameSave, good.at(gameSave));

    struct Amount {
        std::string member;
        std::string value;
        bool isDamaged = true;
    };
    const std::vector<Amount> amounts{{"savedSuperCacheMoney", R"({"value": 1e300})"},
                                      {"savedCashMoney", R"({"value": "NaN"})"},
                                      {"savedCashMoneyChicago", R"({"value": "Infinity"})"},
                                      {"savedBullets", R"("-Infinity")"},
                                      {"savedCashMoneyHollywood", R"({"value": 1e999})"},
                                      // A debt is no amount that play leaves either, but the game can hold it.
                                      {"savedSuperCacheMoney", R"({"value": -5})", false}};
    for (const auto& [member, value, isDamaged] : amounts) {
        SCOPED_TRACE(member + " " + value);
        std::filesystem::remove_all(damagedFolder());
        Files start = good;
        const std::string changed = withMember(text, member, value);
        start[gameSave] = isEncrypted ? SecureOrn::EncryptString(changed) : changed;
        bootOn(start);
        play(playSome);

        EXPECT_EQ(isKeptIn(damagedFolder(), start[gameSave]), isDamaged);
        // A new game begins, and the player hears of the damage once its opening has played.
        const std::optional<std::string> news =
            isDamaged ? std::optional<std::string>("SaveFileDamaged") : std::nullopt;
        EXPECT_EQ(game::SaveFiles::takeUntoldTrouble(), news);
        EXPECT_EQ(takeFaults(), "");
        if (isDamaged) expectSoundBalances("after a save with " + value);
    }
    EXPECT_EQ(game::GameManager::getBossMoney(), -5);

    // Nor does an amount that play would leave so reach the file.
    game::SaveFiles::STOP_SAVING = false;
    game::GameManager::setCashMoney(game::Location::Location2, std::numeric_limits<double>::infinity());
    game::GameManager::setCashMoney(game::Location::Location3, -std::numeric_limits<double>::infinity());
    game::GameManager::setCashMoney(game::Location::Location4, std::numeric_limits<double>::quiet_NaN());
    game::SaveLoadManager::saveGameAndScene();
    const auto saved = game::SaveFiles::LoadFromJSon<game::GameSaveData>(game::FileType::Game);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->savedCashMoneyChicago, std::numeric_limits<double>::max());
    EXPECT_EQ(saved->savedCashMoneyHollywood, std::numeric_limits<double>::lowest());
    EXPECT_EQ(saved->savedCashMoneyLasVegas, 0);
    EXPECT_EQ(takeFaults(), "");
}

/// The game tells the player of each kind of trouble once in a run, so each failure is tried in a run of its own.
class FailingWrites : public FaultsTest {
protected:
    /// Runs `change` once with the nth write failing at that step, for n = 1, 2, ... until one run fails nowhere; the
    /// files that `change` leaves when nothing fails are the new ones. Each run starts the game again on the files that
    /// were there before, and `setUp` brings it to where the change begins.
    void failEachWrite(const std::function<void()>& setUp, const std::function<void()>& change,
                       const std::function<void(bool hasFailed)>& check = {}) {
        using Step = platform::Disk::Step;
        const Files old = files();
        for (const Step step : {Step::Write, Step::Sync, Step::Rename}) {
            for (int nth = 1;; ++nth) {
                SCOPED_TRACE(testing::Message() << "failing write " << nth << " at step " << static_cast<int>(step));
                bootOn(old);
                game::SaveFiles::STOP_SAVING = false;
                setUp();
                platform::Disk& disk = platform::dataFolder().disk();
                const int failedBefore = disk.failedWrites();
                disk.failAt(step, nth);
                change();
                disk.flush();
                const Files during = files();
                const bool hasFailed = disk.failedWrites() > failedBefore;
                disk.failAt(step, 0);
                game::SaveFiles::STOP_SAVING = false;
                if (check) check(hasFailed);
                EXPECT_EQ(game::SaveFiles::takeUntoldTrouble().has_value(), hasFailed);

                change();
                disk.flush();
                const Files after = files();
                game::SaveFiles::STOP_SAVING = false;
                for (const auto& [name, bytes] : during) {
                    const bool isOld = old.contains(name) && old.at(name) == bytes;
                    const bool isNew = after.contains(name) && after.at(name) == bytes;
                    EXPECT_TRUE(isOld || isNew) << name;
                }
                for (const auto& [name, bytes] : old)
                    EXPECT_TRUE(during.contains(name)) << name << " is gone";
                if (!hasFailed) break;
            }
        }
        putBack(old);
    }
};

TEST_F(FailingWrites, AFailedWriteLeavesTheOldFileAndSaysSo) {
    bootFrom(playedGame);
    play(playSome);
    failEachWrite(
        [] {
            game::GameManager::addDiamonds(3);
            game::GameManager::addCashMoney(1000);
        },
        [] { game::SaveLoadManager::SaveAllToServer(); });
}

TEST_F(FailingWrites, AFailedRestoreLeavesEachFileOldOrNewAndSaysSo) {
    bootFrom(playedGame);
    play(playSome);
    game::GameManager::addDiamonds(3);
    game::SaveLoadManager::SaveAllToServer();
    const game::CloudSave download(game::CloudSave::createAllJSonsString());
    game::GameManager::addDiamonds(-3);
    game::SaveLoadManager::SaveAllToServer();

    bool isWhole = false;
    failEachWrite([] {}, [&] { isWhole = download.ProcessDownloadedFiles(); },
                  [&](bool hasFailed) { EXPECT_EQ(isWhole, !hasFailed); });
}

/// A while of play in which the game saves everything more than once.
constexpr std::string_view playAndPause = "wait 3\nminimise\nwait 0.5\nrestore\nwait 3\nminimise\nrestore\nwait 2";

TEST_F(SaveFiles, AFullDiskKeepsEveryOldFileAndTheGameWritesItOnceThereIsRoom) {
    bootFrom(playedGame);
    play(playSome);
    const Files old = files();
    platform::Disk& disk = platform::dataFolder().disk();

    disk.setFull(true);
    game::GameManager::addDiamonds(3);
    play(playAndPause);
    const int diamonds = game::GameManager::getDiamonds();
    EXPECT_EQ(files(), old);
    EXPECT_TRUE(engine::scenes().isLoaded("MessageScene")) << "the player is not told";
    expectSoundBalances("on a full disk");
    EXPECT_EQ(takeFaults(), "");

    disk.setFull(false);
    play("tap MessagePanel/OKButton\nwait 1\nminimise\nrestore\nwait 1");
    EXPECT_NE(files(), old);
    boot();
    play(playSome);
    EXPECT_EQ(game::GameManager::getDiamonds(), diamonds);
    EXPECT_EQ(takeFaults(), "");
}

} // namespace
} // namespace faults
