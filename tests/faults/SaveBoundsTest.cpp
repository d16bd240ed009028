/*
 * Boots the game on save files that are changed in one place or grown to a size limit, and checks
 * that each start either reads them within bounds or keeps the file aside as damaged. The tests
 * share one path: boot a late fixture, play a little, take the files, change them, boot on the
 * result and compare what the game's managers hold. The game's state is static, so the small
 * readers at the top give what the latest boot loaded. Whatever a test needs from the unchanged
 * game has to be read before the next boot. Later tests also take what the game wrote and boot on
 * that, so that writing and reading are checked against each other.
 */
#include "FaultsTest.h"

#include "engine/base/Json.h"
#include "engine/scenefile/Assets.h"
#include "game/capos/collection/CapoManager.h"
#include "game/fightmodes/FightSystemPersistency.h"
#include "game/foundation/saves/FileType.h"
#include "game/foundation/saves/GameSaveData.h"
#include "game/foundation/saves/SaveFiles.h"
#include "game/foundation/saves/TutorialSettings.h"
#include "game/foundation/state/GameManager.h"
#include "game/gear/collection/GearManager.h"
#include "game/gear/collection/LevelCalculator.h"
#include "game/gear/workercards/CardManager.h"
#include "game/progression/skills/SkillTreeManager.h"
#include "game/story/StoryQuestManager.h"
#include "platform/files/Folder.h"

#include <functional>
#include <limits>

namespace faults {
namespace {

using SaveFiles = FaultsTest;

/// Late enough that every kind of record holds something: capos, gear, cards and six businesses.
constexpr std::string_view fullGame = "chapter-16";
// The tests take their first files() after this script, so changes are made to files of a game
// that has run and been through a minimise and restore, not to the bare fixture.
constexpr std::string_view playSome = "wait 2\nminimise\nrestore\nwait 2";

/// The second capo of the fixture's list is a common one at his rarity's last star.
game::CapoPtr secondCapo() {
    // Found by name, while the tests change him by his place, entry 1 of savedCapos. If the
    // fixture's order changed, these readers would look at a capo that no case has touched.
    for (const game::CapoPtr& capo : game::CapoManager::ownedCapoList) {
        if (capo->fullName == "Bowler Bob") return capo;
    }
    return nullptr;
}

// A missing capo gives -1, which no case expects, so the comparison fails instead of a null
// pointer being followed. The result is a double because Case::read holds readers of every kind of
// number.
double secondCapoLevel() {
    const game::CapoPtr capo = secondCapo();
    return capo ? capo->level : -1;
}

double secondCapoStar() {
    const game::CapoPtr capo = secondCapo();
    return capo ? capo->starLevel : -1;
}

/// A capo whom a newer game may have added.
constexpr std::string_view unknownCapo = "Nobody Known";

// Counts in the saved list, not the owned one: a capo whom no table names still has his record
// there, though he is missing from the owned capos.
double recordsNamed(std::string_view name) {
    return static_cast<double>(std::ranges::count(game::CapoManager::getSavedCapoList(), name, &game::CapoSave::name));
}

/// The fixture's tree holds its first card at level 1 and the second at 3.
double firstSkillLevel() {
    // When the second entry is renamed to this card, the two levels tell which entry won: 1 means
    // that the first stood, 3 that the later one replaced it.
    const game::SkilltreeInfo* skill = game::SkillTreeManager::getSkillInfo("01Card01");
    return skill ? skill->level : -1;
}

// The cases change entry 0 of gearSaveCardList, so this relies on the collection keeping the
// file's order at its front.
double firstGearLevel() {
    const game::GearCardList& cards = game::GearManager::GetAllOwnedGearCards();
    return cards.empty() ? -1 : cards.front()->level;
}

// Each case changes one value of the same good files and boots on them. A case with a reader
// expects the value to be corrected or put up with and the file accepted; one without a reader
// expects the file to be kept aside and the player to be told.
TEST_F(SaveFiles, EveryValueThatIndexesATableIsReadWithinItOrTheFileIsKeptAsDamaged) {
    using game::FileType;
    bootFrom(fullGame);
    play(playSome);
    const Files good = files();
    // These limits are taken from the unchanged game, because each case below boots over the
    // static state they come from. The gear limit depends on the rarity of the very card that its
    // case changes.
    const int capos = game::CapoManager::getAmountOfCapos();
    const double chapterTasks = game::StoryQuestManager::getQuestsInChapter();
    const double lastGearLevel =
        game::LevelCalculator::lastLevel(game::GearManager::GetAllOwnedGearCards().front()->gearCardRarity);
    // Cases change the entries at 1 and 2 of savedCapos, so there must be at least three.
    ASSERT_GT(capos, 2);

    /// Nothing for a file that must be kept aside as damaged.
    struct Case {
        std::string what;
        FileType type;
        // Member names and, for arrays, the index written as text, from the outside in. An empty
        // path stands for the whole record.
        MemberPath path;
        // No value takes the member out of the record, which is different from setting it to zero
        // or to an empty object.
        std::optional<engine::Json> value;
        // Called only after the changed files are booted and played. Left empty, it selects the
        // branch for a damaged file, and the two fields below go unused.
        std::function<double()> read;
        double expected = 0;
        /// Owned capos that the file names and the collection leaves out.
        int caposNotOwned = 0;
    };
    // The largest 32-bit signed number: adding even one to it before it is bounded would overflow,
    // which the case of a billion does not show.
    constexpr auto largest = std::numeric_limits<std::int32_t>::max();
    // Reads the static when it is called, after the case's boot; a plain copy made here would hold
    // the good game's points for every case.
    const auto chapterPoints = [] { return game::StoryQuestManager::chapterPoints; };
    // The initialisers follow the order of the fields in Case. A level of 99 must read as 40 and
    // -5 tasks as 0, while the unknown capo must leave one saved record and one owned capo fewer.
    const std::vector<Case> cases{
        {"a common capo's level past his table",
         FileType::FightSystem,
         {"savedCapos", "1", "level"},
         99,
         secondCapoLevel,
         40},
        {"a common capo's level of 2^31-1",
         FileType::FightSystem,
         {"savedCapos", "1", "level"},
         largest,
         secondCapoLevel,
         40},
        {"a common capo's level of a billion",
         FileType::FightSystem,
         {"savedCapos", "1", "level"},
         1'000'000'000,
         secondCapoLevel,
         40},
        {"a common capo's star past his rarity's last",
         FileType::FightSystem,
         {"savedCapos", "1", "starLevel"},
         5,
         secondCapoStar,
         1},
        {"a gear card's level past its table",
         FileType::GearCards,
         {"gearSaveCardList", "0", "level"},
         1'000'000'000,
         firstGearLevel,
         lastGearLevel},
        {"tasks done below none", FileType::StoryQuest, {"chapterPoints"}, -5, chapterPoints, 0},
        {"more tasks done than the chapter has",
         FileType::StoryQuest,
         {"chapterPoints"},
         1'000'000'000,
         chapterPoints,
         chapterTasks},
        {"fights won below none", FileType::Game, {"fightsWon"}, -1, [] { return game::GameManager::fightsWon; }, 0},
        {"fights lost below none", FileType::Game, {"fightsLost"}, -1, [] { return game::GameManager::fightsLost; }, 0},
        {"cash earned toward a task below none",
         FileType::Game,
         {"earnedCashForQuest"},
         -0.5,
         // Play earns more on top.
         [] { return std::min(game::GameManager::getRecentlyEarnedCash(), 0.0); },
         0},
        {"a skill tree that counts none of its skills", FileType::Skilltree, {"numSkills"}, 0, {}},
        {"a skill tree that counts -1 skills", FileType::Skilltree, {"numSkills"}, -1, {}},
        {"a skill tree that counts one more", FileType::Skilltree, {"numSkills"}, 101, {}},
        {"a worker card of the wooden chest's rarity", FileType::CardList, {"savedCardList", "0", "rarity"}, 0, {}},
        {"a worker card of the tutorial chest's rarity", FileType::CardList, {"savedCardList", "2", "rarity"}, 5, {}},
        {"tutorial settings without the first business", FileType::TutorialSettings, {"A1"}, std::nullopt, {}},
        {"tutorial settings without the second", FileType::TutorialSettings, {"A2"}, std::nullopt, {}},
        {"tutorial settings without the event's", FileType::TutorialSettings, {"Event"}, std::nullopt, {}},
        {"tutorial settings without the last step", FileType::TutorialSettings, {"TutorialFinished"}, std::nullopt, {}},
        {"tutorial settings that hold nothing", FileType::TutorialSettings, {}, engine::Json::object(), {}},
        {"a capo whose name is in no table",
         FileType::FightSystem,
         {"savedCapos", "1", "name"},
         unknownCapo,
         [] { return recordsNamed(unknownCapo); },
         1,
         1},
        {"a capo listed twice", FileType::FightSystem, {"savedCapos", "2", "name"}, "Bowler Bob", {}},
        {"a gear card whose id is in no table", FileType::GearCards, {"gearSaveCardList", "0", "id"}, 9999, {}},
        {"a gear card listed twice", FileType::GearCards, {"gearSaveCardList", "1", "id"}, 0, {}},
        {"a skill listed twice", FileType::Skilltree, {"skillNames", "1"}, "01Card01", firstSkillLevel, 1},
        {"a skill of no card of the tree",
         FileType::Skilltree,
         {"skillNames", "1"},
         "99Card99",
         [] { return game::SkillTreeManager::skills().contains("99Card99") ? 1 : 0; },
         1},
        {"a worker card's copies that differ", FileType::CardList, {"savedCardList", "1", "level"}, 3, {}},
        {"a floor's task of no floor",
         FileType::StoryQuest,
         {"activeStoryQuests", "0", "questTask", "specialIndicator"},
         1,
         {}},
    };
    // The bindings go by position too, so a field added to or moved in Case has to be matched
    // here.
    for (const auto& [what, type, path, value, read, expected, caposNotOwned] : cases) {
        SCOPED_TRACE(what);
        // Cleared before the boot, or a file kept aside in an earlier case could pass for this
        // one's.
        std::filesystem::remove_all(damagedFolder());
        // Always from the good files, so that changes do not pile up from case to case.
        const Files start = withChange(good, type, path, value);
        bootOn(start);
        play(playSome);
        EXPECT_EQ(takeFaults(), "");
        // Compared with the bytes the game was given, not with the file as it is now, which play
        // may have written anew.
        const bool isKept = isKeptIn(damagedFolder(), start.at(nameOf(start, type)));
        if (read) {
            EXPECT_FALSE(isKept);
            EXPECT_EQ(read(), expected);
            // Checked in every case with a reader, so a correction in one file must not cost the
            // player any capo beyond those the case names.
            EXPECT_EQ(game::CapoManager::getAmountOfCapos(), capos - caposNotOwned);
            EXPECT_EQ(game::SaveFiles::takeUntoldTrouble(), std::nullopt);
        } else {
            EXPECT_TRUE(isKept);
            EXPECT_EQ(game::SaveFiles::takeUntoldTrouble(), std::optional<std::string>("SaveFileDamaged"));
        }
    }
}

// Follows one unknown capo through a load, a save and a second load, so that a player who returns
// to a game that knows him finds his record unchanged.
TEST_F(SaveFiles, ACapoThatNoTableNamesIsNotOwnedButWrittenAgainAsItStood) {
    bootFrom(fullGame);
    play(playSome);
    const Files good = files();
    const int capos = game::CapoManager::getAmountOfCapos();
    const Files start = withChange(good, game::FileType::FightSystem, {"savedCapos", "1", "name"}, unknownCapo);
    const std::string name = nameOf(start, game::FileType::FightSystem);
    // Taken from the changed file before the boot, with all its members, so that the later
    // comparison covers his level and star as well as his name.
    const engine::Json unknownRecord = engine::Json::parse(plainText(name, start.at(name)))["savedCapos"].at(1);

    std::filesystem::remove_all(damagedFolder());
    bootOn(start);
    play(playSome);
    // Asks for the save outright, so the files taken next hold the list as this game writes it.
    game::FightSystemPersistency::saveToJson();
    const Files written = files();
    bootOn(written);
    play(playSome);

    const std::string writtenName = nameOf(written, game::FileType::FightSystem);
    const engine::Json writtenCapos =
        engine::Json::parse(plainText(writtenName, written.at(writtenName)))["savedCapos"];
    // Guards the access to entry 1 below, where the record must stand in its old place.
    ASSERT_GT(writtenCapos.size(), 1U);
    EXPECT_EQ(writtenCapos.at(1), unknownRecord);
    EXPECT_EQ(recordsNamed(unknownCapo), 1);
    EXPECT_EQ(game::CapoManager::getAmountOfCapos(), capos - 1);
    EXPECT_FALSE(isKeptIn(damagedFolder(), start.at(name)));
    EXPECT_EQ(game::SaveFiles::takeUntoldTrouble(), std::nullopt);
    EXPECT_EQ(takeFaults(), "");
}

/// The largest text of a record that the game reads back.
constexpr std::size_t largestRecord = platform::Folder::largestFile;

// The list goes in through a plain file within the size limit. What the game then writes may be
// laid out differently, and it must still fit the limit that the next start reads by.
TEST_F(SaveFiles, WhatTheGameWritesOfALongListItsNextStartReadsWhole) {
    bootFrom(fullGame);
    play(playSome);
    const Files good = files();
    const std::string business = nameOf(good, game::FileType::A2);

    // Half a megabyte of amounts for a getaway car, in a plain file that is no longer than the game reads.
    engine::Json record = engine::Json::parse(plainText(business, good.at(business)));
    const engine::Json amount = engine::Json::object({{"value", 1.5}});
    engine::Json amounts = engine::Json::array();
    // Each entry is counted with one byte for its comma, so the list stops at the first entry that
    // brings it to 500,000 bytes or more.
    for (std::size_t size = 0; size < 500'000; size += amount.dump().size() + 1)
        amounts.push(amount);
    engine::Json base = record["savedBaseIdleProps"];
    base.set("_getAwayCarMoneyList", amounts);
    // The inner object was changed on its own, so it is put back into the record before the record
    // is dumped.
    record.set("savedBaseIdleProps", base);
    Files start = good;
    // The encrypted file is taken out, which leaves the plain one as the only record of this
    // business.
    start.erase(business);
    const std::string plain = game::SaveFile(game::FileType::A2).plainName();
    start[plain] = record.dump();
    // Past the limit, the file would already be too long to read, and the test would say nothing
    // about what the game writes.
    ASSERT_LT(start[plain].size(), largestRecord);

    std::filesystem::remove_all(damagedFolder());
    bootOn(start);
    // Saving has to be allowed before play, since the files compared below are to be the game's
    // own.
    game::SaveFiles::STOP_SAVING = false;
    play("until-scene Scene_A2 30\nwait 2\nminimise\nrestore\nwait 1");
    EXPECT_EQ(game::SaveFiles::takeUntoldTrouble(), std::nullopt);
    const Files written = files();
    // Measures the decrypted text, since the limit here is on the record and not on its encrypted
    // bytes, and does so for every file rather than the changed one alone.
    for (const auto& [name, bytes] : written)
        EXPECT_LE(plainText(name, bytes).size(), largestRecord) << name;

    bootOn(written);
    play(playSome);
    // The folder was cleared before the first of the two starts, so a file set aside by either of
    // them shows here.
    EXPECT_FALSE(std::filesystem::exists(damagedFolder())) << "on the next start";
    EXPECT_EQ(game::SaveFiles::takeUntoldTrouble(), std::nullopt);
    EXPECT_EQ(takeFaults(), "");
}

/// Each worker card that is owned, with its level and copies.
std::vector<std::pair<std::string, int>> workerCards() {
    // Keeps the order of the card list, so comparing two results also compares the order of the
    // cards.
    std::vector<std::pair<std::string, int>> cards;
    for (const auto& [card, copies] : game::CardManager::getCardList())
        cards.emplace_back(card.ToString(), copies);
    return cards;
}

// Builds the collection through the game's own calls, levels it up, saves it and boots on the
// files; the cards must come back with the same levels, copies and order.
TEST_F(SaveFiles, TheLargestCollectionOfWorkerCardsThatPlayBuildsIsWrittenAndReadBackWhole) {
    using game::Card;
    bootFrom(fullGame);
    play(playSome);
    Files start = files();
    // Without its file, the fixture's own cards do not add to the copies counted out below.
    start.erase(nameOf(start, game::FileType::CardList));
    bootOn(start);
    game::SaveFiles::STOP_SAVING = false;

    // Every card one copy short of the level that asks for the most, the last that asks for any; copies are spent on
    // levels, so no card holds more below its last level.
    for (const game::IdleType type : {game::IdleType::Floor, game::IdleType::Elevator, game::IdleType::Base}) {
        for (const Card& card : game::CardManager::getBasicCards4IdleType(type)) {
            // Starting at -1 leaves the total one short. If the levels asked for 2, then 4, then 0
            // copies, the card would get -1 + 2 + 4 = 5 of the 6 it needs.
            int copies = -1;
            for (int level = 0; Card::getNeededCards4RarityAndLevel(card.rarity, level) > 0; ++level)
                copies += Card::getNeededCards4RarityAndLevel(card.rarity, level);
            for (int copy = 0; copy < copies; ++copy)
                game::CardManager::addCopy(card);
        }
    }
    // And one at its last level with the copies won since, which it keeps.
    const Card kept = game::CardManager::getBasicCards4IdleType(game::IdleType::Floor).front();
    for (int copy = 0; copy < 50'000; ++copy)
        game::CardManager::addCopy(kept);
    // Levelling spends copies, so it comes after they are all added and before the save; the
    // collection to compare with is read after both.
    game::CardManager::LevelUp();
    game::CardManager::SaveCardList();
    EXPECT_EQ(game::SaveFiles::takeUntoldTrouble(), std::nullopt);
    const std::vector<std::pair<std::string, int>> held = workerCards();
    // Two empty or cut lists would also compare equal, so the size is checked first.
    ASSERT_EQ(held.size(), 60U);

    bootOn(files());
    EXPECT_EQ(workerCards(), held) << "on the next start";
    EXPECT_FALSE(std::filesystem::exists(damagedFolder()));
    EXPECT_EQ(takeFaults(), "");
}

// An older list repeats a card's entry for each copy. The test counts those entries itself,
// compares the count with what the game read, and then checks that the game writes one entry per
// card.
TEST_F(SaveFiles, AnOlderGamesWorkerCardsOfAnEntryACopyReadAsTheirCopiesAndWriteBackAsThem) {
    bootFrom(fullGame);
    play(playSome);
    const Files old = files();
    const std::string cardList = nameOf(old, game::FileType::CardList);
    // The card of each entry, counted where it first stands.
    std::vector<std::pair<std::string, int>> entries;
    const engine::Json saved = engine::Json::parse(plainText(cardList, old.at(cardList)))["savedCardList"];
    for (std::size_t entry = 0; entry < saved.size(); ++entry) {
        // Goes through the same text as workerCards(), so the two lists can be compared directly.
        const std::string card = engine::fromJson<game::Card>(saved.at(entry)).ToString();
        // A search in a list rather than a sorted map keeps the cards in order of first
        // appearance: entries A, B, A become A with 2 copies and B with 1.
        const auto counted = std::ranges::find(entries, card, &std::pair<std::string, int>::first);
        if (counted == entries.end())
            entries.emplace_back(card, 1);
        else
            ++counted->second;
    }
    // Makes sure the fixture holds enough different cards for the comparison to mean something.
    ASSERT_GT(entries.size(), 10U);
    EXPECT_EQ(workerCards(), entries);

    game::SaveFiles::STOP_SAVING = false;
    game::CardManager::SaveCardList();
    const Files written = files();
    const std::string rewritten = nameOf(written, game::FileType::CardList);
    // The number of entries is now that of the different cards: the three entries A, B, A would be
    // written as two.
    EXPECT_EQ(engine::Json::parse(plainText(rewritten, written.at(rewritten)))["savedCardList"].size(), entries.size());
    bootOn(written);
    EXPECT_EQ(workerCards(), entries) << "as this game writes them";
    EXPECT_EQ(game::SaveFiles::takeUntoldTrouble(), std::nullopt);
}

// Tries the sizes on both sides of the limit: one byte below and exactly at it must be written and
// read back, one byte above must be refused without touching the file.
TEST_F(SaveFiles, ARecordAtTheLargestSizeThatItsReaderTakesIsWrittenAndReadBackWhole) {
    bootFrom(fullGame);
    play(playSome);
    game::SaveFiles::STOP_SAVING = false;
    const Files good = files();
    const std::string gameSave = nameOf(good, game::FileType::Game);
    engine::Json record = engine::Json::parse(plainText(gameSave, good.at(gameSave)));

    // A text member that the record keeps as it is, long enough that the record is written at the bound or past it.
    const auto recordOfSize = [&record](std::size_t size) {
        // Emptied first, so that the bare size counts everything but the text itself. Each letter
        // then adds exactly one byte, as it needs no escape: with a bare size of 1,000, a size of
        // 1,500 takes 500 letters. The size asked for must not be below the bare one, since the
        // subtraction is unsigned.
        record.set("ratedGame", "");
        const std::size_t bare = record.pretty().size();
        return record.set("ratedGame", std::string(size - bare, 'r')).pretty();
    };
    for (const std::size_t size : {largestRecord - 1, largestRecord}) {
        SCOPED_TRACE(size);
        const std::string text = recordOfSize(size);
        // The checks at the limit depend on hitting the size to the byte.
        ASSERT_EQ(text.size(), size);
        EXPECT_TRUE(game::SaveFiles::SaveJSon(game::FileType::Game, text));
        EXPECT_EQ(game::SaveFiles::LoadJSon(game::FileType::Game), text);
        const auto read = game::SaveFiles::LoadFromJSon<game::GameSaveData>(game::FileType::Game);
        ASSERT_TRUE(read);
        // Reading into the typed save and writing it out again must give the same text, so no
        // member is dropped, added or moved on the way.
        EXPECT_EQ(engine::toJson(*read).pretty(), text);
        EXPECT_EQ(game::SaveFiles::takeUntoldTrouble(), std::nullopt);
    }

    // One byte more is not written, where the next start would keep all of it aside: the file stays as it was.
    const Files before = files();
    // Taken after the files, so the refused text differs from the accepted one on disk by a single
    // letter.
    const std::string past = recordOfSize(largestRecord + 1);
    EXPECT_FALSE(game::SaveFiles::SaveJSon(game::FileType::Game, past));
    EXPECT_EQ(game::SaveFiles::takeUntoldTrouble(), std::optional<std::string>("SaveFileNotWritten"));
    // Compares every file, so a refused save may not leave a shortened or an extra one behind.
    EXPECT_EQ(files(), before);
    // The game goes on from it in this run.
    EXPECT_EQ(game::SaveFiles::LoadJSon(game::FileType::Game), past);
    EXPECT_EQ(takeFaults(), "");
}

} // namespace
} // namespace faults
