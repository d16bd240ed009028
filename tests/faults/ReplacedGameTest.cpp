#include "FaultsTest.h"

#include "engine/base/EnumNames.h"
#include "engine/base/Json.h"
#include "engine/base/Strings.h"
#include "engine/core/Scenes.h"
#include "game/foundation/cloud/CloudSave.h"
#include "game/foundation/cloud/ResetButtonHandler.h"
#include "game/foundation/saves/SaveFiles.h"
#include "game/foundation/saves/SecureOrn.h"
#include "game/foundation/startup/GameRestart.h"
#include "platform/files/DataFolder.h"
#include "platform/files/Preferences.h"
#include "support/Properties.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace faults {
namespace {

using engine::Json;
using game::FileType;

/// The records of a game's files by file name, as its next start reads them.
using Records = std::map<std::string, Json>;

/// Kinds beside the game save that a restore writes or removes, and that nothing reads before a scene is loaded.
constexpr std::array otherKinds{FileType::CardList, FileType::Skilltree, FileType::ShopItems, FileType::Vehicle,
                                FileType::Heist,    FileType::Christmas, FileType::A1,        FileType::B2};

/// One game: its diamonds in the game save and, for each other kind, a value or no file.
struct Game {
    int diamonds = 0;
    std::array<std::optional<int>, otherKinds.size()> others;
};

std::string gameSaveOf(const Game& game) {
    return support::gameSaveWith(fmt::format(R"({{"savedActiveSceneId":"A1","savedDiamonds":{}}})", game.diamonds));
}

/// The game's files as it would have saved them.
Records recordsOf(const Game& game) {
    Records records{{game::SaveFile(FileType::Game).encryptedName(), Json::parse(gameSaveOf(game))}};
    for (std::size_t kind = 0; kind < otherKinds.size(); ++kind) {
        if (const std::optional<int> value = game.others.at(kind))
            records[game::SaveFile(otherKinds.at(kind)).encryptedName()] = Json::object({{"value", *value}});
    }
    return records;
}

/// The game as the server keeps it.
std::string uploadOf(const Game& game) {
    std::vector<std::string> entries{fmt::format(R"({{"Game":{}}})", gameSaveOf(game))};
    for (std::size_t kind = 0; kind < otherKinds.size(); ++kind) {
        if (const std::optional<int> value = game.others.at(kind))
            entries.push_back(fmt::format(R"({{"{}":{{"value":{}}}}})", engine::enumName(otherKinds.at(kind)), *value));
    }
    return '[' + engine::join(entries, ",") + ']';
}

/// The plain model of a restore that reached the disk: the downloaded game, which opens in its business.
Records restoredRecordsOf(const Game& game) {
    Records records = recordsOf(game);
    records.at(game::SaveFile(FileType::Game).encryptedName()).set("productionSceneOpen", true);
    return records;
}

/// What the save folder holds, decrypted: the disk's own files in the making are left out.
Records recordsOnDisk() {
    Records records;
    for (const auto& [name, bytes] : files()) {
        if (!name.starts_with('.')) records[name] = Json::parse(plainText(name, bytes));
    }
    return records;
}

std::string describe(const Records& records) {
    std::string text;
    for (const auto& [name, record] : records) {
        const bool isGameSave = record.isObject() && record.contains("savedDiamonds");
        const std::string shown = isGameSave
                                      ? fmt::format("{} diamonds{}", record.at("savedDiamonds").dump(),
                                                    record.at("productionSceneOpen").asBool() ? ", restored" : "")
                                      : record.dump();
        text += fmt::format("{}={} ", name, shown);
    }
    return text;
}

/// A number from 0 to below `below`, or none, each as likely.
rc::Gen<std::optional<int>> someValue(int below) {
    return rc::gen::map(rc::gen::inRange(-1, below),
                        [](int drawn) { return drawn < 0 ? std::nullopt : std::optional(drawn); });
}

rc::Gen<Game> games() {
    // Few values, so that a file often holds the same record in both games and the disk leaves it alone.
    const auto others = rc::gen::container<decltype(Game::others)>(someValue(3));
    return rc::gen::build<Game>(rc::gen::set(&Game::diamonds, rc::gen::inRange(0, 3)),
                                rc::gen::set(&Game::others, others));
}

class ReplacedGame : public FaultsTest {
protected:
    /// Plays the restore of `download` over the files of `old`, killed right after the disk's `nth` rename or removal
    /// if there is one, and gives what the next start finds.
    Records restoreOver(const Game& old, const Game& download, std::optional<int> nth) {
        startOn(old);
        if (nth) stopDiskAfter(platform::Disk::Step::Rename, *nth);
        game::CloudSave(uploadOf(download)).ProcessDownloadedFiles();
        kill();
        restart();
        return recordsOnDisk();
    }

    /// A new run on the files of that game.
    void startOn(const Game& played) {
        restart();
        game::SaveFiles::STOP_SAVING = false;
        Files files;
        for (const auto& [name, record] : recordsOf(played))
            files[name] = game::SecureOrn::EncryptString(record.pretty());
        putBack(files);
    }
};

// A game restored over another, killed after each rename or removal of the restore in turn: the next start finds the
// old game whole or the restored one whole, never some files of each.
TEST_F(ReplacedGame, ARestoreKilledAfterAnyStepLeavesTheOldGameOrTheRestoredOne) {
    const Game old{.diamonds = 5, .others = {1, 1, std::nullopt, 1, 1, std::nullopt, 1, 1}};
    const Game download{.diamonds = 9, .others = {2, std::nullopt, 2, 2, 1, 2, std::nullopt, 2}};
    bool wasRestored = false;
    for (int nth = 1; nth <= 16 && !wasRestored; ++nth) {
        const Records found = restoreOver(old, download, nth);
        wasRestored = found == restoredRecordsOf(download);
        EXPECT_TRUE(wasRestored || found == recordsOf(old)) << "killed after rename " << nth << ": " << describe(found);
    }
    EXPECT_TRUE(wasRestored) << "the restore never reached the disk";
}

// A file of the old game that was found damaged, and could not be copied aside then, is copied before the restore
// writes over it, not in the middle of its step: killed after any rename, the next start finds the old game, damaged
// file and all, or the restored one whole.
TEST_F(ReplacedGame, ARestoreOverADamagedFileKilledAfterAnyStepLeavesTheOldGameOrTheRestoredOne) {
    const Game old{.diamonds = 5, .others = {1, 1, 1, 1, 1, std::nullopt, 1, 1}};
    const Game download{.diamonds = 9, .others = {2, 2, 2, 2, std::nullopt, 2, 2, 2}};
    const std::string damaged = game::SaveFile(FileType::ShopItems).encryptedName();
    bool wasRestored = false;
    for (int nth = 1; nth <= 16 && !wasRestored; ++nth) {
        startOn(old);
        platform::Disk& disk = platform::dataFolder().disk();
        Files played = files();
        played[damaged] = game::SecureOrn::EncryptString("not a record");
        putBack(played);
        disk.failAt(platform::Disk::Step::Write);
        game::SaveFiles::LoadJSon(FileType::ShopItems);
        disk.flush();
        disk.failAt(platform::Disk::Step::Write, 0);

        stopDiskAfter(platform::Disk::Step::Rename, nth);
        game::CloudSave(uploadOf(download)).ProcessDownloadedFiles();
        kill();
        restart();
        const Files found = files();
        wasRestored = found.at(damaged) != played.at(damaged) && recordsOnDisk() == restoredRecordsOf(download);
        const auto isAsPlayed = [&played](const auto& file) {
            return played.contains(file.first) && played.at(file.first) == file.second;
        };
        EXPECT_TRUE(wasRestored || found == played)
            << "killed after rename " << nth << ": " << std::ranges::count_if(found, isAsPlayed) << " of "
            << found.size() << " files as the old game left them, "
            << (found.at(damaged) == played.at(damaged) ? "the damaged one among them" : "the damaged one replaced");
    }
    EXPECT_TRUE(wasRestored) << "the restore never reached the disk";
}

// Over generated old and restored games and kill points, against the plain model: the old game whole, or the restored
// one whole, and the restored one where nothing stopped the restore.
TEST_F(ReplacedGame, EveryStartAfterARestoreFindsTheOldGameOrTheRestoredOneWhole) {
    support::checkCases(40, [this] {
        const Game old = *games();
        const Game download = *games();
        const std::optional<int> step = *someValue(12);
        const std::optional<int> nth = step ? std::optional(*step + 1) : std::nullopt;
        const Records found = restoreOver(old, download, nth);
        RC_LOG() << "old " << describe(recordsOf(old)) << "\nnew " << describe(restoredRecordsOf(download))
                 << "\nfound " << describe(found) << "\n";
        if (nth)
            RC_ASSERT(found == recordsOf(old) || found == restoredRecordsOf(download));
        else
            RC_ASSERT(found == restoredRecordsOf(download));
    });
}

// A restore that the disk refuses at any write, sync or rename, over generated games: it says so, the files stay the
// old game's, the player is told, and the old game plays on, so that its next save brings nothing of the restored one.
TEST_F(ReplacedGame, ARestoreThatTheDiskRefusesLeavesTheOldGameToPlayOn) {
    using Step = platform::Disk::Step;
    support::checkCases(40, [this] {
        const Game old = *games();
        const Game download = *games();
        const Step step = *rc::gen::element(Step::Write, Step::Sync, Step::Rename);
        const int nth = *rc::gen::inRange(1, 12);
        startOn(old);
        platform::Disk& disk = platform::dataFolder().disk();
        disk.failAt(step, nth);
        const bool isRestored = game::CloudSave(uploadOf(download)).ProcessDownloadedFiles();
        disk.flush();
        disk.failAt(step, 0);
        const Records found = recordsOnDisk();
        RC_LOG() << "old " << describe(recordsOf(old)) << "\nnew " << describe(restoredRecordsOf(download))
                 << "\nfound " << describe(found) << "\n";
        if (isRestored) {
            RC_ASSERT(found == restoredRecordsOf(download));
            return;
        }
        RC_ASSERT(found == recordsOf(old));
        RC_ASSERT(game::SaveFiles::takeUntoldTrouble().has_value());
        RC_ASSERT(!game::SaveFiles::STOP_SAVING);

        const Json saved = Json::object({{"value", 7}});
        game::SaveFiles::SaveJSon(FileType::Christmas, saved.pretty());
        Records played = recordsOf(old);
        played[game::SaveFile(FileType::Christmas).encryptedName()] = saved;
        RC_ASSERT(recordsOnDisk() == played);
    });
}

// The settings' reset, killed after each write, sync and rename of the disk in turn: the next start finds the old game
// with its account, or a new start without either, never some of the old game's files under a new start.
TEST_F(ReplacedGame, AResetKilledAfterAnyStepLeavesTheOldGameOrANewOne) {
    using Step = platform::Disk::Step;
    for (const auto& [step, stepName] :
         {std::pair{Step::Write, "write"}, {Step::Sync, "sync"}, {Step::Rename, "rename"}}) {
        bool wasReset = false;
        for (int nth = 1; nth <= 24 && !wasReset; ++nth) {
            bootFrom("plays/chapter-1");
            play("wait 1");
            const Files old = files();
            stopDiskAfter(step, nth);
            game::ResetButtonHandler::Reset();
            untilAnswered([] { return !engine::findAny<game::GameRestart>(); });
            kill();
            restart();
            const Files found = files();
            const bool hasAccount = platform::preferences().hasKey("userid");
            wasReset = found.empty() && !hasAccount;
            EXPECT_TRUE(wasReset || (found == old && hasAccount))
                << "killed after " << stepName << " " << nth << ": " << found.size() << " files of " << old.size()
                << (hasAccount ? " with" : " without") << " the account";
        }
        EXPECT_TRUE(wasReset) << "the reset never reached the disk";
    }
}

} // namespace
} // namespace faults
