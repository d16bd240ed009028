#include "FaultsTest.h"
#include "engine/Engine.h"
#include "engine/base/DateTime.h"
#include "engine/base/Json.h"
#include "engine/base/Random.h"
#include "engine/base/WallClock.h"
#include "engine/scenefile/Assets.h"
#include "game/capos/collection/CapoCatalogue.h"
#include "game/capos/collection/CapoManager.h"
#include "game/capos/shards/CapoKeyManager.h"
#include "game/fight/lineups/FightLadder.h"
#include "game/fight/lineups/FightLevelManager.h"
#include "game/fightmodes/bullets/BulletManager.h"
#include "game/foundation/cloud/CloudSave.h"
#include "game/foundation/saves/FileType.h"
#include "game/foundation/saves/GameSaveData.h"
#include "game/foundation/saves/SaveLoadManager.h"
#include "game/foundation/saves/SecureOrn.h"
#include "game/foundation/state/GameManager.h"
#include "game/foundation/state/Location.h"
#include "game/gear/collection/GearManager.h"
#include "game/gear/workercards/CardManager.h"
#include "game/idle/managers/SuperManagerController.h"
#include "game/progression/skills/SkillTreeManager.h"
#include "platform/files/DataFolder.h"

#include "drive/Sight.h"
#include "support/Heap.h"
#include "support/Properties.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <functional>
#include <limits>
#include <random>
#include <regex>
#include <set>
#include <span>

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
    const std::string text = plainText(name, bytes);
    switch (damage) {
    case Damage::Empty: return {};
    case Damage::CutShort: return fileBytes(name, text.substr(0, random() % text.size()));
    case Damage::Random: return noise(random, 400);
    case Damage::WrongTypes: return fileBytes(name, withWrongType(text, random));
    }
    return bytes;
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
std::string withRawMember(const std::string& text, const std::string& member, const std::string& value) {
    constexpr std::string_view placeholder = R"("<the value>")";
    std::string changed = engine::Json::parse(text).set(member, "<the value>").pretty();
    return changed.replace(changed.find(placeholder), placeholder.size(), value);
}

TEST_F(SaveFiles, AnAmountThatNoGameCanHoldMakesADamagedFileAndNoneIsWritten) {
    bootFrom(playedGame);
    play(playSome);
    const Files good = files();
    const std::string gameSave = nameOf(good, game::FileType::Game);
    const std::string text = plainText(gameSave, good.at(gameSave));

    struct Amount {
        std::string member;
        std::string value;
        bool isDamaged = true;
    };
    const std::vector<Amount> amounts{{"savedSuperCacheMoney", R"({"value": 1e300})"},
                                      {"savedSuperCacheMoney", R"({"value": "Infinity"})"},
                                      {"savedCashMoneyHollywood", R"({"value": 1e999})"},
                                      {"savedCashMoney", R"({"value": "seven"})"},
                                      // As the version before wrote an amount that play left infinite, or NaN.
                                      {"savedCashMoneyChicago", R"({"value": "Infinity"})", false},
                                      {"savedBullets", R"("Infinity")", false},
                                      {"savedCashMoney", R"({"value": "NaN"})", false},
                                      // A debt is no amount that play leaves either: it reads as none.
                                      {"savedSuperCacheMoney", R"({"value": -5})", false}};
    for (const auto& [member, value, isDamaged] : amounts) {
        SCOPED_TRACE(member + " " + value);
        std::filesystem::remove_all(damagedFolder());
        Files start = good;
        const std::string changed = withRawMember(text, member, value);
        start[gameSave] = fileBytes(gameSave, changed);
        bootOn(start);
        play(playSome);

        EXPECT_EQ(isKeptIn(damagedFolder(), start[gameSave]), isDamaged);
        // A new game begins, and the player hears of the damage once its opening has played.
        const std::optional<std::string> news =
            isDamaged ? std::optional<std::string>("SaveFileDamaged") : std::nullopt;
        EXPECT_EQ(game::SaveFiles::takeUntoldTrouble(), news);
        EXPECT_EQ(takeFaults(), "");
        expectSoundBalances("after a save with " + value);
        if (member == "savedCashMoneyChicago" && !isDamaged) {
            EXPECT_EQ(game::GameManager::getCashMoney(game::Location::Location2), std::numeric_limits<double>::max());
        }
    }
    EXPECT_EQ(game::GameManager::getBossMoney(), 0);

    // Nor does an amount that play would leave so reach the file.
    game::SaveFiles::STOP_SAVING = false;
    game::GameManager::setCashMoney(game::Location::Location2, std::numeric_limits<double>::infinity());
    game::GameManager::setCashMoney(game::Location::Location3, -std::numeric_limits<double>::infinity());
    game::GameManager::setCashMoney(game::Location::Location4, std::numeric_limits<double>::quiet_NaN());
    game::SaveLoadManager::saveGameAndScene();
    const auto saved = game::SaveFiles::LoadFromJSon<game::GameSaveData>(game::FileType::Game);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->savedCashMoneyChicago, std::numeric_limits<double>::max());
    // It reaches the file as the lowest number, and reads as none, as every amount below zero does.
    EXPECT_EQ(saved->savedCashMoneyHollywood, 0);
    EXPECT_EQ(saved->savedCashMoneyLasVegas, 0);
    EXPECT_EQ(takeFaults(), "");
}

/// Late enough that every kind of record holds something: capos, gear, cards, the gallery and six businesses.
constexpr std::string_view fullGame = "chapter-16";

/// What a file may hold in place of one member's value, though this game never writes it there.
enum class Hostile { Null, Missing, EmptyRecord, WrongType, Huge, Negative, PastTable, HugeText, LongList };
constexpr int hostileKinds = static_cast<int>(Hostile::LongList) + 1;

/// A list is entered at its first, second, middle and last items: a fault may sit at any but the first.
std::set<std::size_t> itemsEntered(std::size_t size) {
    if (size == 0) return {};
    return {0, std::min<std::size_t>(1, size - 1), size / 2, size - 1};
}

void collectMembers(const engine::Json& value, MemberPath& path, std::vector<MemberPath>& found) {
    if (value.isObject()) {
        for (std::size_t position = 0; position < value.size(); ++position) {
            path.push_back(value.keyAt(position));
            found.push_back(path);
            collectMembers(value.at(position), path, found);
            path.pop_back();
        }
    } else if (value.isArray()) {
        for (const std::size_t item : itemsEntered(value.size())) {
            path.push_back(std::to_string(item));
            found.push_back(path);
            collectMembers(value.at(item), path, found);
            path.pop_back();
        }
    }
}

/// The member at `path`.
engine::Json memberAt(engine::Json value, const MemberPath& path) {
    for (const std::string& step : path)
        value = value.isArray() ? value.at(std::stoul(step)) : value[step];
    return value;
}

/// The keys of the tutorial settings that every file of this version holds: a new game writes each business's, and
/// every save the first tutorial's last step. Without "Version" the file is an older game's, which the game takes up.
bool isTutorialKeyOfEveryFile(const std::string& key) {
    return key == "TutorialFinished" || std::ranges::find(game::sceneOrderList(), key) != game::sceneOrderList().end();
}

/// Whether the game must keep a file aside when this member is missing from the top of it: every version writes it,
/// unless it is one that older versions did not write yet.
bool isRequired(const std::string& file, const MemberPath& path) {
    static const std::set<std::string, std::less<>> later{
        "savedOfflineTimeTicks",  "storySequencePending", "savedSuperCacheMoney",        "savedCashMoneyChicago",
        "savedCashMoneyLasVegas", "savedCashMoneyMiami",  "isMiniGameStateAdjustedV1251"};
    if (path.size() != 1) return false;
    if (file.starts_with("TutorialSettings.")) return isTutorialKeyOfEveryFile(path.front());
    return !later.contains(path.front());
}

/// Just under the largest file that the game reads, or well past it.
std::size_t hugeSize(bool isReadable) {
    return isReadable ? 600'000 : 3'000'000;
}

/// The hostile value in place of `value`; nothing where that kind means nothing for it.
std::optional<engine::Json> hostileValue(const engine::Json& value, Hostile kind, bool isReadable) {
    const bool isWhole = value.type() == engine::Json::Type::Integer;
    switch (kind) {
    case Hostile::Null: return engine::Json();
    case Hostile::Missing: return std::nullopt;
    case Hostile::EmptyRecord: return engine::Json::object();
    case Hostile::WrongType: return otherType(value);
    case Hostile::Huge:
        if (value.isString()) return engine::Json(std::string(hugeSize(isReadable), 'x'));
        return isWhole ? engine::Json(std::numeric_limits<std::int32_t>::max()) : engine::Json(1e300);
    case Hostile::Negative: return isWhole ? engine::Json(-5) : engine::Json(-680248.95);
    case Hostile::PastTable: return isWhole ? engine::Json(1'000'000'000) : engine::Json(99.5);
    case Hostile::HugeText: return engine::Json(std::string(hugeSize(isReadable), '7'));
    case Hostile::LongList: {
        if (!value.isArray() || value.empty()) return engine::Json::array({value});
        engine::Json list = value;
        const std::size_t itemSize = value.at(0).dump().size() + 1;
        for (std::size_t size = 0; size < hugeSize(isReadable); size += itemSize)
            list.push(value.at(0));
        return list;
    }
    }
    return std::nullopt;
}

/// The record with the member at `path` changed to `value`, or taken out where there is none.
std::string pathText(const MemberPath& path) {
    std::string text;
    for (const std::string& name : path)
        text += "/" + name;
    return text;
}

/// A label on the screen that shows a number below zero, which no count, amount or level of the game is.
std::string negativeNumberShown() {
    static const std::regex negative(R"((^|[^0-9A-Za-z])-[0-9])");
    for (const drive::Seen& seen : drive::everythingSeen()) {
        const std::optional<std::string> label = drive::labelOf(*seen.object);
        if (label && std::regex_search(*label, negative)) return drive::exactPath(*seen.object) + ": " + *label;
    }
    return {};
}

TEST_F(SaveFiles, EveryMemberOfEveryRecordWithAValueThatNoGameWritesIsReadWithinItsBoundsOrKeptAsDamaged) {
    bootFrom(fullGame);
    play(playSome);
    const Files good = files();
    bootOn(good);
    play(playSome);
    const std::size_t heapAfterGoodPlay = support::heapInUse();

    std::map<std::string, std::vector<MemberPath>> members;
    std::size_t mostMembers = 0;
    for (const auto& [name, bytes] : good) {
        MemberPath path;
        std::vector<MemberPath>& found = members[name];
        found.emplace_back();
        collectMembers(engine::Json::parse(plainText(name, bytes)), path, found);
        mostMembers = std::max(mostMembers, found.size());
    }

    // Each start changes one member in every file at once; a quick run gives each member one kind of value, in turn.
    int kindOffset = 0;
    for (int round = 0; round < rounds(1, hostileKinds * 2); ++round) {
        const bool isReadableSize = round % 2 == 0;
        for (std::size_t number = 0; number < mostMembers; ++number) {
            Files start = good;
            std::map<std::string, std::string> changes;
            std::set<std::string> mustBeKept;
            int fileNumber = 0;
            for (const auto& [name, paths] : members) {
                ++fileNumber;
                if (number >= paths.size()) continue;
                const auto kind = static_cast<Hostile>((number + fileNumber + round / 2 + kindOffset) % hostileKinds);
                const engine::Json record = engine::Json::parse(plainText(name, good.at(name)));
                const MemberPath& path = paths[number];
                const engine::Json member = memberAt(record, path);
                const std::optional<engine::Json> value = hostileValue(member, kind, isReadableSize);
                if (path.empty() && !value) continue;

                const std::string text = withMember(record, path, value).pretty();
                start[name] = fileBytes(name, text);
                changes[name] = pathText(path) + " as kind " + std::to_string(static_cast<int>(kind));
                if (kind == Hostile::Missing && isRequired(name, path)) mustBeKept.insert(name);
            }
            std::string what;
            std::size_t addedBytes = 0;
            for (const auto& [name, change] : changes) {
                what += name + change + "; ";
                addedBytes += start[name].size() - std::min(start[name].size(), good.at(name).size());
            }
            SCOPED_TRACE(what);

            std::filesystem::remove_all(damagedFolder());
            bootOn(start);
            play(playSome);

            bool isAnyKept = false;
            for (const auto& [name, change] : changes)
                isAnyKept = isAnyKept || isKeptIn(damagedFolder(), start[name]);
            if (isAnyKept) {
                EXPECT_EQ(game::SaveFiles::takeUntoldTrouble(), std::optional<std::string>("SaveFileDamaged"));
            }
            // A business that was not opened leaves its file unread.
            const Files after = files();
            for (const std::string& name : mustBeKept) {
                const bool isUnread = after.contains(name) && after.at(name) == start[name];
                EXPECT_TRUE(isKeptIn(damagedFolder(), start[name]) || isUnread) << name << " without " << changes[name];
            }
            EXPECT_EQ(takeFaults(), "");
            EXPECT_EQ(negativeNumberShown(), "");
            expectSoundBalances("after the changes");
            // Twice the file's size for its text, and as much again for every byte of its tree.
            const std::size_t heapAllowed = heapAfterGoodPlay + (std::size_t{64} << 20) + 40 * addedBytes;
            EXPECT_LE(support::heapInUse(), heapAllowed);

            // What the game read and wrote back starts as well.
            game::SaveFiles::STOP_SAVING = false;
            bootOn(files());
            play("wait 1");
            EXPECT_EQ(takeFaults(), "") << "on the next start";
            EXPECT_EQ(negativeNumberShown(), "") << "on the next start";
            if (HasFailure()) return;
        }
        ++kindOffset;
    }
}

/// Where `written` differs from `expected`, as a path and the two values; empty where they are the same.
std::string firstDifference(const engine::Json& expected, const engine::Json& written, const std::string& where = {}) {
    if (expected == written) return {};
    const bool isList = expected.isArray() && written.isArray();
    const bool isRecord = expected.isObject() && written.isObject();
    if ((!isList && !isRecord) || expected.size() != written.size()) {
        const auto shortened = [](const engine::Json& value) { return value.dump().substr(0, 160); };
        return where + ": " + shortened(expected) + " written as " + shortened(written);
    }
    for (std::size_t position = 0; position < expected.size(); ++position) {
        const std::string step = isRecord ? expected.keyAt(position) : std::to_string(position);
        const engine::Json& other = isRecord ? written[step] : written.at(position);
        std::string found = firstDifference(expected.at(position), other, where + "/" + step);
        if (!found.empty()) return found;
    }
    return where + ": the same members in another order";
}

/// The file in which the game holds the record of `name` after it played on `before`: the game writes its records
/// encrypted, so one that it wrote from a plain file now stands beside it.
std::string writtenName(const Files& before, const Files& after, const std::string& name) {
    const std::string encrypted = name.substr(0, name.rfind('.')) + ".dat";
    const bool isWrittenAnew =
        after.contains(encrypted) && (!before.contains(encrypted) || before.at(encrypted) != after.at(encrypted));
    return isWrittenAnew ? encrypted : name;
}

/// The record of the file `name` as play from `before` wrote it into `after`.
engine::Json recordWritten(const Files& before, const Files& after, const std::string& name) {
    const std::string written = writtenName(before, after, name);
    return engine::Json::parse(plainText(written, after.at(written)));
}

/// Whether `value` at `path` is a racketeering day that the game cannot parse, and so reads as a day long past.
bool isUnreadableRacketeeringDay(const std::string& file, const MemberPath& path, const engine::Json& value) {
    return file.starts_with("Racketeerings.") && path == MemberPath{"savedTodayDate"} && value.isString() &&
           !engine::DateTime::parse(value.text());
}

/// The records that are read on first use and written on a change, written as they stand, as before a cloud upload:
/// the skill tree, the gear, the worker cards and the keys.
void writeRecordsReadOnFirstUse() {
    static_cast<void>(game::SkillTreeManager::skills());
    game::SkillTreeManager::SaveSkilltree();
    game::GearManager::saveGearCards();
    game::CardManager::SaveCardList();
    game::CapoKeyManager::saveToJson();
}

/// The capos that a fight-system record names and the tables have, each once: the player's own, however many records
/// he has. A name of none is a newer game's capo, whose record is written again but who is not owned.
int caposNamedIn(const engine::Json& record) {
    const engine::Json& capos = record["savedCapos"];
    std::set<std::string> names;
    bool isPlayerNamed = false;
    for (std::size_t item = 0; item < capos.size(); ++item) {
        const engine::Json& capo = capos.at(item);
        if (capo["rarity"] == engine::Json(static_cast<int>(game::Capo::CapoRarityType::Player)))
            isPlayerNamed = true;
        else if (game::CapoCatalogue::find(capo["name"].text()))
            names.insert(capo["name"].text());
    }
    return static_cast<int>(names.size()) + (isPlayerNamed ? 1 : 0);
}

/// Every owned capo stands within his rarity's own tables.
bool areCaposWithinTheirTables() {
    return std::ranges::all_of(game::CapoManager::ownedCapoList, [](const game::CapoPtr& capo) {
        return capo->starLevel >= 0 && capo->starLevel <= capo->getCapoMaxStarLevel() && capo->level >= 1 &&
               capo->level <= capo->lastLevel();
    });
}

/// The member at `path`, or null where the record has none there.
engine::Json memberOrNull(engine::Json value, const MemberPath& path) {
    for (const std::string& step : path) {
        if (value.isArray()) {
            const std::size_t item = std::stoul(step);
            value = item < value.size() ? value.at(item) : engine::Json();
        } else {
            value = value.isObject() ? value[step] : engine::Json();
        }
    }
    return value;
}

/// The same member in the other items of the nearest list that holds it: what a file may hold twice.
std::vector<engine::Json> siblingValues(const engine::Json& record, const MemberPath& path) {
    for (std::size_t step = path.size(); step-- > 0;) {
        const engine::Json list = memberAt(record, MemberPath(path.begin(), path.begin() + std::ptrdiff_t(step)));
        if (!list.isArray()) continue;
        std::vector<engine::Json> values;
        for (const std::size_t item : itemsEntered(list.size())) {
            MemberPath other = path;
            other[step] = std::to_string(item);
            if (other != path) values.push_back(memberOrNull(record, other));
        }
        return values;
    }
    return {};
}

/// A value that a file may hold in place of `original`: the same member's value in another item of its list, a name
/// that nothing has, a number of any size or sign where it held a number, a value of another type, or null.
engine::Json generatedValue(const engine::Json& original, const std::vector<engine::Json>& siblings) {
    if (!siblings.empty() && *rc::gen::inRange(0, 4) == 0) return *rc::gen::elementOf(siblings);
    if (original.isString() && *rc::gen::arbitrary<bool>()) return *rc::gen::element<std::string>("Nobody Known", "");
    if (original.isNumber() && *rc::gen::inRange(0, 3) > 0) {
        if (original.type() == engine::Json::Type::Integer && *rc::gen::arbitrary<bool>())
            return *rc::gen::element<std::int64_t>(std::numeric_limits<std::int32_t>::max(), -1, 0, 99, 1'000'000'000,
                                                   std::numeric_limits<std::int64_t>::max());
        if (original.type() == engine::Json::Type::Integer) return *rc::gen::inRange(-3, 200);
        return *rc::gen::element(-1e300, -680248.95, -0.5, 0.5, 99.5, 1e9, 1e300);
    }
    return *rc::gen::arbitrary<bool>() ? otherType(original) : engine::Json();
}

/// A member that the game writes from another beside it, not from the file.
struct DerivedMember {
    std::string_view file;
    std::string_view from;
    std::string_view derived;
};
/// A gear card's name is written for those who read the file, from its id; a skill tree of the first version had no
/// lock, which its points tell; the family membership holds until its date.
constexpr std::array derivedMembers{DerivedMember{"GearCard.", "id", "cardName"},
                                    DerivedMember{"Skilltree.", "Version", "isLocked"},
                                    DerivedMember{"ShopItems.", "vezazFamilyDate", "vezazClubIndex"}};

/// When a business's record was written, which what the change shows the player may move (a welcome back, say).
constexpr std::string_view writtenStamp = "savedDateTimeTicks";

/// Whether `path` is a capo's name that no table has in `changed`: such a record is written again as it stood.
bool isUnknownCapoName(const std::string& file, const engine::Json& changed, const MemberPath& path) {
    if (!file.starts_with("FightSystem.") || path.size() != 3 || path[0] != "savedCapos" || path[2] != "name")
        return false;
    const engine::Json capo = memberAt(changed, MemberPath(path.begin(), path.end() - 1));
    const bool isPlayer = capo["rarity"] == engine::Json(static_cast<int>(game::Capo::CapoRarityType::Player));
    return !isPlayer && !game::CapoCatalogue::find(capo["name"].text());
}

/// The item of the skill tree's lists that a name standing twice in `changed` leaves out: the tree keeps the first
/// entry of a name, and writes what it keeps.
std::optional<std::size_t> laterEntryOfName(const std::string& file, const engine::Json& changed,
                                            const MemberPath& path) {
    if (!file.starts_with("Skilltree.") || path.size() != 2 || path[0] != "skillNames") return std::nullopt;
    const engine::Json& names = changed["skillNames"];
    const std::size_t item = std::stoul(path[1]);
    for (std::size_t other = 0; other < names.size(); ++other) {
        if (other != item && names.at(other) == names.at(item)) return std::max(item, other);
    }
    return std::nullopt;
}

/// The skill tree's record without that item of its two lists, and counted so.
engine::Json withoutSkill(engine::Json record, std::size_t item) {
    for (const std::string_view list : {"skillNames", "skilltreeInfos"}) {
        const engine::Json all = record[list];
        engine::Json kept = engine::Json::array();
        for (std::size_t position = 0; position < all.size(); ++position) {
            if (position != item) kept.push(all.at(position));
        }
        record.set(list, std::move(kept));
    }
    record.set("numSkills", engine::Json(record["skillNames"].size()));
    return record;
}

/// The record as the game wrote it at the same play, but with the value that the game wrote at `path` in `written`,
/// what it derived from that, and the moment it was written.
engine::Json withValueWritten(engine::Json honest, const std::string& file, const MemberPath& path,
                              const engine::Json& written) {
    honest = withMember(honest, path, memberOrNull(written, path));
    if (file.starts_with("Scene_") && written.contains(writtenStamp))
        honest = withMember(honest, MemberPath{std::string(writtenStamp)}, written[writtenStamp]);
    for (const auto& [kind, from, derived] : derivedMembers) {
        if (!file.starts_with(kind) || path.empty() || path.back() != from) continue;
        MemberPath derivedPath = path;
        derivedPath.back() = derived;
        honest = withMember(honest, derivedPath, memberOrNull(written, derivedPath));
    }
    return honest;
}

TEST_F(SaveFiles, AnyValueInAnyMemberIsReadWithinItsBoundsOrKeptAsDamagedAndWhatTheGameWritesReadsBackWhole) {
    bootFrom(fullGame);
    play(playSome);
    // Every record as this game writes it.
    writeRecordsReadOnFirstUse();
    const Files good = files();
    const int capos = game::CapoManager::getAmountOfCapos();
    std::vector<std::pair<std::string, MemberPath>> members;
    for (const auto& [name, bytes] : good) {
        std::vector<MemberPath> paths;
        MemberPath path;
        collectMembers(engine::Json::parse(plainText(name, bytes)), path, paths);
        for (MemberPath& member : paths)
            members.emplace_back(name, std::move(member));
    }

    // Each start begins at the same moment, on the same preferences and with the same chance, so that what play
    // writes differs by the change alone.
    const std::filesystem::path preferences = otherDataFolder / "preferences.json";
    const std::string goodPreferences = engine::readTextFile(preferences);
    const engine::DateTime goodNow = engine::WallClock::utcNow();
    const std::int64_t goodBoot = engine::clock().bootNumber();
    const engine::TimeSpan goodBootReading = engine::clock().bootReading();
    constexpr std::uint64_t startingSeed = 1;
    const auto bootAsGood = [&](const Files& wanted) {
        putBack(wanted);
        game::SaveFiles::STOP_SAVING = true;
        quit();
        std::ofstream(preferences, std::ios::binary) << goodPreferences;
        engine::clock().simulate(goodNow);
        engine::clock().simulateBoot(goodBoot, goodBootReading);
        engine::random().seed(startingSeed);
        boot();
    };

    const auto playAndWrite = [this] {
        game::SaveFiles::STOP_SAVING = false;
        play(playSome);
        writeRecordsReadOnFirstUse();
    };

    // What the same play writes of the files as they are.
    bootAsGood(good);
    playAndWrite();
    const Files honest = files();
    bootAsGood(good);
    playAndWrite();
    ASSERT_TRUE(files() == honest) << "the same play on the same files at the same moment writes the same";

    // What the same play writes where the racketeering day is long past: the day's offers are drawn anew and its
    // count starts again.
    const engine::DateTime longPast(2000, 1, 1, 0, 0, 0, engine::DateTime::Kind::Utc);
    const Files dayLongPast =
        withChange(good, game::FileType::Racketeering, {"savedTodayDate"}, engine::Json(longPast.toIso()));
    bootAsGood(dayLongPast);
    playAndWrite();
    const Files honestAfterDayLongPast = files();

    support::checkCases(40, [&] {
        const auto& [name, path] = *rc::gen::elementOf(members);
        const engine::Json record = engine::Json::parse(plainText(name, good.at(name)));
        const engine::Json original = memberAt(record, path);
        const engine::Json value = generatedValue(original, siblingValues(record, path));
        const auto kindOf = [](const engine::Json& json) {
            return json.isNumber() ? engine::Json::Type::Real : json.type();
        };
        const bool isOtherType = !value.isNull() && kindOf(value) != kindOf(original);
        RC_TAG(name.substr(0, name.find('.')));

        Files start = good;
        const std::string text = withMember(record, path, value).pretty();
        start[name] = fileBytes(name, text);
        std::filesystem::remove_all(damagedFolder());
        bootAsGood(start);
        playAndWrite();

        // The honest outcome: the file kept aside and told, or read whole within its bounds; a business that was not
        // opened leaves its file unread.
        const Files after = files();
        const std::string written = writtenName(start, after, name);
        const bool isKept = isKeptIn(damagedFolder(), start[name]);
        const bool isUnread = !isKept && after.contains(written) && after.at(written) == start[name];
        RC_ASSERT(takeFaults() == "");
        RC_ASSERT(game::SaveFiles::takeUntoldTrouble() ==
                  (isKept ? std::optional<std::string>("SaveFileDamaged") : std::nullopt));
        if (isOtherType) RC_ASSERT(isKept || isUnread);
        // A racketeering day that cannot be read starts again, and the new day is written.
        if (isUnreadableRacketeeringDay(name, path, value)) RC_ASSERT(!isUnread);
        if (!isKept) {
            RC_ASSERT(negativeNumberShown() == "");
            const bool isFightSystem = name.starts_with("FightSystem.");
            RC_ASSERT(game::CapoManager::getAmountOfCapos() ==
                      (isFightSystem ? caposNamedIn(withMember(record, path, value)) : capos));
            RC_ASSERT(areCaposWithinTheirTables());
        }
        // A record read whole is written back as the same play writes it unchanged, but for the one value, which may
        // have been brought within its bound: nothing else of it is lost, reset or added.
        if (!isKept && !isUnread) {
            RC_ASSERT(after.contains(written));
            const engine::Json writtenRecord = recordWritten(start, after, name);
            // A racketeering day that cannot be read is read as one long past, and played on as that one is.
            const engine::Json honestRecord = isUnreadableRacketeeringDay(name, path, value)
                                                  ? recordWritten(dayLongPast, honestAfterDayLongPast, name)
                                                  : recordWritten(good, honest, name);
            const engine::Json changed = withMember(record, path, value);
            const std::optional<std::size_t> leftOut = laterEntryOfName(name, changed, path);
            const engine::Json expected = leftOut ? withoutSkill(withMember(honestRecord, path, value), *leftOut)
                                                  : withValueWritten(honestRecord, name, path, writtenRecord);
            RC_ASSERT(firstDifference(expected, writtenRecord) == std::string());
            if (isUnknownCapoName(name, changed, path)) RC_ASSERT(memberOrNull(writtenRecord, path) == value);
        }
        const int caposRead = game::CapoManager::getAmountOfCapos();

        // What it wrote, the next start reads whole; a damaged file that nothing has replaced is met again.
        std::filesystem::remove_all(damagedFolder());
        bootOn(after);
        play(playSome);
        RC_ASSERT(takeFaults() == "");
        for (const auto& [written, bytes] : after) {
            if (!start.contains(written) || start.at(written) != bytes) RC_ASSERT(!isKeptIn(damagedFolder(), bytes));
        }
        RC_ASSERT(game::SaveFiles::takeUntoldTrouble().has_value() == std::filesystem::exists(damagedFolder()));
        RC_ASSERT(game::CapoManager::getAmountOfCapos() == caposRead);
    });
}

/// An enum member that names a member of its type, but one that the record's own table has no row for.
struct UnallowedMember {
    std::string_view file;
    std::string_view member;
    std::vector<int> values;
};
const std::vector<UnallowedMember>& unallowedMembers() {
    static const std::vector<UnallowedMember> table{
        // The kinds of chest that are no cards: Wooden and the tutorial's Start.
        {"CardList.", "rarity", {0, 5}},
        // A skill is paid for in one of the five lanes.
        {"Skilltree.", "skillColor", {0}},
    };
    return table;
}

/// A member that counts the items of a list beside it.
struct CountOfList {
    std::string_view file;
    std::string_view count;
    std::string_view list;
};
constexpr std::array countsOfLists{CountOfList{"Skilltree.", "numSkills", "skillNames"}};

/// Values that contradict what the game writes beside them, at `path`: a count beside its list, each enum member that
/// the record's table does not allow there, and none for a tutorial key that every file holds. Nothing where the member
/// is none of these.
std::vector<std::optional<engine::Json>> contradictions(const std::string& file, const engine::Json& record,
                                                        const MemberPath& path) {
    if (path.empty()) return {};
    if (file.starts_with("TutorialSettings.")) {
        if (path.size() == 1 && isTutorialKeyOfEveryFile(path.front())) return {std::nullopt};
        return {};
    }
    MemberPath parentPath = path;
    parentPath.pop_back();
    const engine::Json parent = memberAt(record, parentPath);
    std::vector<std::optional<engine::Json>> values;
    for (const auto& [kind, count, list] : countsOfLists) {
        if (!file.starts_with(kind) || path.back() != count) continue;
        const auto items = static_cast<std::int64_t>(parent[list].size());
        for (const std::int64_t wrong : {std::int64_t{0}, std::int64_t{-1}, items - 1, items + 1})
            values.emplace_back(wrong);
    }
    for (const auto& [kind, name, unallowed] : unallowedMembers()) {
        if (!file.starts_with(kind) || path.back() != name) continue;
        for (const int value : unallowed)
            values.emplace_back(value);
    }
    return values;
}

TEST_F(SaveFiles, ACountBesideItsListATutorialKeyThatEveryFileHoldsOrAnEnumMemberThatTheTableDeniesIsDamage) {
    bootFrom(fullGame);
    play(playSome);
    const Files good = files();

    // Every contradiction of every file, each file in turn with one of its own.
    std::map<std::string, std::vector<std::pair<MemberPath, std::optional<engine::Json>>>> changesOf;
    std::size_t most = 0;
    for (const auto& [name, bytes] : good) {
        const engine::Json record = engine::Json::parse(plainText(name, bytes));
        std::vector<MemberPath> paths;
        MemberPath path;
        collectMembers(record, path, paths);
        auto& changes = changesOf[name];
        for (const MemberPath& member : paths) {
            for (std::optional<engine::Json>& value : contradictions(name, record, member))
                changes.emplace_back(member, std::move(value));
        }
        most = std::max(most, changes.size());
    }
    ASSERT_FALSE(changesOf[nameOf(good, game::FileType::Skilltree)].empty());
    ASSERT_FALSE(changesOf[nameOf(good, game::FileType::CardList)].empty());
    ASSERT_FALSE(changesOf[nameOf(good, game::FileType::TutorialSettings)].empty());

    for (std::size_t number = 0; number < most; ++number) {
        Files start = good;
        std::string what;
        for (const auto& [name, changes] : changesOf) {
            if (number >= changes.size()) continue;
            const auto& [path, value] = changes[number];
            const std::string text =
                withMember(engine::Json::parse(plainText(name, good.at(name))), path, value).pretty();
            start[name] = fileBytes(name, text);
            what += name + pathText(path) + (value ? " as " + value->dump() : " taken out") + "; ";
        }
        SCOPED_TRACE(what);
        std::filesystem::remove_all(damagedFolder());
        bootOn(start);
        play(playSome);

        for (const auto& [name, changes] : changesOf) {
            if (number < changes.size()) EXPECT_TRUE(isKeptIn(damagedFolder(), start[name])) << name;
        }
        EXPECT_EQ(game::SaveFiles::takeUntoldTrouble(), std::optional<std::string>("SaveFileDamaged"));
        EXPECT_EQ(takeFaults(), "");
        if (HasFailure()) return;
    }
}

/// A super manager as the game saves him once he is granted, with `change` made to his record.
engine::Json superManagerWith(const std::function<void(engine::Json&)>& change) {
    game::SuperManagerObject manager = game::SuperManagerObject::named("Cigar Cigarros");
    manager.level = 1;
    engine::Json record = engine::toJson(manager);
    change(record);
    return engine::Json::array({record});
}

TEST_F(SaveFiles, ALevelOrACountPastItsTableReadsAtTheTablesEndAndAnEffectThatNamesNothingIsADamagedFile) {
    bootFrom(fullGame);
    play(playSome);
    const Files good = files();
    const auto ownedLevel = [] {
        const game::SuperManagerObject* owned = game::SuperManagerController::findOwned("Cigar Cigarros");
        return owned ? owned->level : -1;
    };
    const auto setLevel = [](int level) { return [level](engine::Json& record) { record.set("level", level); }; };

    struct Case {
        std::string what;
        game::FileType type;
        std::string member;
        engine::Json value;
        std::function<double()> read;
        double expected;
    };
    const std::vector<Case> cases{
        {"the last stage that an int holds", game::FileType::FightSystem, "level",
         std::numeric_limits<std::int32_t>::max(), [] { return game::FightLevelManager::level; },
         game::FightLadder::lastStage},
        {"a stage below the first", game::FileType::FightSystem, "level", -5,
         [] { return game::FightLevelManager::level; }, 1},
        {"a debt of bullets", game::FileType::Game, "savedBullets", -680248.95,
         [] { return game::BulletManager::bullets; }, 0},
        {"a debt in the bullets' store", game::FileType::Game, "storedBullets", -5.5,
         [] { return game::BulletManager::bulletsStored; }, 0},
        {"a super manager past his levels", game::FileType::SuperManager, "savedSuperManagerList",
         superManagerWith(setLevel(1'000'000'000)), ownedLevel, game::SuperManagerObject::maxLevel},
        {"a super manager below his levels", game::FileType::SuperManager, "savedSuperManagerList",
         superManagerWith(setLevel(-5)), ownedLevel, 0},
    };
    for (const auto& [what, type, member, value, read, expected] : cases) {
        SCOPED_TRACE(what);
        std::filesystem::remove_all(damagedFolder());
        bootOn(withChange(good, type, {member}, value));
        play(playSome);
        EXPECT_EQ(read(), expected);
        EXPECT_EQ(game::SaveFiles::takeUntoldTrouble(), std::nullopt);
        EXPECT_EQ(takeFaults(), "");
        EXPECT_EQ(negativeNumberShown(), "");
    }

    // The ladder's card counts on from the stage that was read.
    bootOn(withChange(good, game::FileType::FightSystem, {"level"}, std::numeric_limits<std::int32_t>::max()));
    play("until-scene Scene_A2 30\nwait 2\ntap FightSystemButton\nuntil-scene FightSystemScene 20\nwait 2");
    EXPECT_EQ(negativeNumberShown(), "") << "in the fight hub";
    EXPECT_EQ(takeFaults(), "");

    // No effect is numbered 99: the file was written by no game.
    const Files start = withChange(
        good, game::FileType::SuperManager, {"savedSuperManagerList"},
        superManagerWith([](engine::Json& record) { record.set("superManagerEffects", engine::Json::array({99})); }));
    std::filesystem::remove_all(damagedFolder());
    bootOn(start);
    play(playSome);
    EXPECT_TRUE(isKeptIn(damagedFolder(), start.at(nameOf(start, game::FileType::SuperManager))));
    EXPECT_EQ(game::SaveFiles::takeUntoldTrouble(), std::optional<std::string>("SaveFileDamaged"));
    EXPECT_EQ(ownedLevel(), -1);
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
