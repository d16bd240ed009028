/*
 * Takes games through sign-up, upload, reset and restore, and checks what is left on the disk and
 * in memory. Most tests drive the real panels with play scripts, while the server's answers are
 * replaced through the HTTP responder and disk failures come from the data folder's disk. The
 * usual path is signUp(), some change to the game, then findGame(), which stops where
 * RestoreButton can be tapped. A restore must end either in the whole old game or in the whole
 * restored one, never in a mixture.
 */
#include "FoundationTest.h"
#include "game/foundation/cloud/CloudSave.h"
#include "game/foundation/cloud/ResetButtonHandler.h"
#include "game/foundation/online/account/UserController.h"
#include "game/foundation/saves/TutorialSettings.h"
#include "game/foundation/scenes/LoadingPanelController.h"
#include "platform/files/DataFolder.h"
#include "platform/files/Folder.h"
#include "platform/files/Preferences.h"
#include "platform/net/Http.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace game {
namespace {

class Cloud : public FoundationTest {
protected:
    // The wait leaves time for the server's answer, so callers can read the account straight away.
    static void signUp() {
        UserController::RequestCreateUser();
        wait(1);
    }

    // Loads the panel on top of the running scene and returns once a game has been found. Nothing
    // has been restored by then.
    void findGame() {
        SceneChangeManager::LoadSceneAdditive("RestoreScoreScene");
        play("wait 0.7\ntap FindButton\nuntil RestoreButton\nwait 0.3");
    }
};

TEST_F(Cloud, UploadKeepsBlanksInsideTextsAndFollowsTheOrderOfKinds) {
    EXPECT_EQ(CloudSave::createAllJSonsString(), "[]");
    // The kinds are saved in the reverse of the order expected in the upload. The number is above
    // 2^53, so passing it through a double would change its last digits.
    SaveFiles::SaveJSon(FileType::A1, R"({ "name": "Cigar Cigarros", "ticks": 639032112000000001 })");
    SaveFiles::SaveJSon(FileType::FightSystem, R"({ "a": 1 })");
    SaveFiles::SaveJSon(FileType::Game, "{ }");
    EXPECT_EQ(CloudSave::createAllJSonsString(), R"([{"Game":{}},{"FightSystem":{ "a": 1 }},)"
                                                 R"({"A1":{"name":"Cigar Cigarros","ticks":639032112000000001}}])");
}

TEST_F(Cloud, UploadResetAndRestoreEndInTheSameGame) {
    openBusiness("Scene_B2").level = 12;
    signUp();
    const std::string userId = UserController::GetUserId();
    GameManager::setDiamonds(77);
    TutorialSettings::SetInt("B2", 5);
    platform::preferences().setInt("locale", 15);
    // Leaving the window is what sends the game up here; the 77 diamonds and the mark of 5 are
    // expected back from that upload.
    play("minimise\nrestore\nwait 0.5");

    // A reference that turns false once its object is gone. It shows that the reset also clears
    // objects kept across scenes.
    const engine::Ref oldKept(engine::scenes().kept().createRoot("OfTheOldGame"));
    ResetButtonHandler::DeleteAccount();
    play("until-scene LogoScene");
    EXPECT_FALSE(oldKept);
    EXPECT_FALSE(UserController::hasAccount());
    EXPECT_EQ(platform::saves().list(), std::vector<std::string>());
    // The language is the player's choice and not part of the game, so it outlives the reset.
    EXPECT_EQ(platform::preferences().getInt("locale"), 15);

    open("TestYard");
    EXPECT_EQ(GameManager::getDiamonds(), 0);
    EXPECT_EQ(TutorialSettings::GetInt("B2"), 0);
    signUp();
    // The counter and the Christmas file belong to the new game alone. Both must be gone after the
    // restore, or the two games would be mixed.
    GameManager::miniGameCounter = 4;
    SaveFiles::SaveJSon(FileType::Christmas, "{}");

    findGame();
    play("tap RestoreButton\nuntil RestoreFinishedPanel");
    // The wait for the download reads as the game's other times do, in the units of the player's language.
    EXPECT_THAT(engine::getObject("RestorePanel").get<engine::Text>("LoadingPanel/TimePassed").text(),
                testing::StartsWith("0h"));
    // Minimising between the finished download and the restart must not write the running game
    // over the restored one.
    play("minimise\nrestore\nwait 0.3\ntap ContinueButton");
    play("until-scene LoadingScene");
    EXPECT_EQ(LoadingPanelController::getSceneToLoad(), "Scene_B2");
    EXPECT_EQ(UserController::GetUserId(), userId);
    EXPECT_EQ(GameManager::miniGameCounter, 0);
    EXPECT_FALSE(SaveFiles::JsonOrEncryptedFileExists(FileType::Christmas));
    EXPECT_EQ(openBusiness("Scene_B2").level, 12);
    EXPECT_EQ(GameManager::getDiamonds(), 77);
    EXPECT_EQ(TutorialSettings::GetInt("B2"), 5);
}

// A restore killed after each rename of the disk in turn: the next start finds the old game with its own account and
// marks, or the restored one with the account that it was found under and the marks that open it in its business. One
// that the disk refuses leaves the old game its own.
TEST_F(Cloud, ARestoreKilledAfterAnyStepLeavesEachGameWithItsOwnAccountAndMarks) {
    openBusiness("Scene_B2");
    signUp();
    const std::string restoredAccount = UserController::GetUserId() + " " + UserController::GetSecret();
    GameManager::setDiamonds(77);
    play("minimise\nrestore\nwait 0.5");
    ResetButtonHandler::DeleteAccount();
    play("until-scene LogoScene");
    open("TestYard");
    signUp();
    play("wait 1.5");

    // Puts the saved diamonds, the account and the two opening marks into one line, so a single
    // comparison shows whether they belong together. The diamonds are read from the save file, not
    // from the running game.
    const auto held = [] {
        const engine::Json game = engine::Json::parse(SaveFiles::LoadJSon(FileType::Game));
        const platform::Preferences& preferences = platform::preferences();
        return fmt::format("{} diamonds, account {} {}, opening {}, business {}", game.at("savedDiamonds").dump(),
                           UserController::GetUserId(), UserController::GetSecret(), preferences.getInt("FirstStart"),
                           preferences.getInt("IsProductionScene"));
    };
    const std::string old = held();
    open("TestYard");
    findGame();
    platform::dataFolder().disk().failAt(platform::Disk::Step::Write);
    play("tap RestoreButton\nuntil RestoreFinishedPanel/Failed\nwait 1.5");
    // Ends the refusal, so that the checks and rounds that follow have a working disk.
    platform::dataFolder().disk().failAt(platform::Disk::Step::Write, 0);
    EXPECT_EQ(held(), old) << "refused";
    // The same comparison after a kill shows that the old game is whole on the disk too, not just
    // in memory.
    kill();
    restart();
    EXPECT_EQ(held(), old) << "refused, and started again";

    bool wasRestored = false;
    // Each round lets the disk get one rename further: the first stops after one, the second after
    // two. A round that ends in the old game leaves the starting point for the next, and the loop
    // ends once the restored game is found.
    for (int nth = 1; nth <= 12 && !wasRestored; ++nth) {
        open("TestYard");
        findGame();
        stopDiskAfter(platform::Disk::Step::Rename, nth);
        play("tap RestoreButton\nuntil RestoreFinishedPanel\nwait 1.5");
        kill();
        restart();
        const std::string found = held();
        wasRestored = found == fmt::format("77 diamonds, account {}, opening 3, business 1", restoredAccount);
        EXPECT_TRUE(wasRestored || found == old) << "killed after rename " << nth << ": " << found;
    }
    // Without this, twelve rounds that all ended in the old game would pass.
    EXPECT_TRUE(wasRestored) << "the restore never reached the disk";
}

TEST_F(Cloud, OfTwoDownloadedRecordsOfOneKindTheFirstIsWritten) {
    open("TestYard");
    const engine::Json game = engine::Json::parse(support::gameSaveWith(R"({"savedActiveSceneId":"B2"})"));
    const CloudSave download(
        fmt::format(R"([{{"Game":{}}},{{"A1":{{"x":1}}}},{{"A1":{{"x":2}}}},{{"Nobody":{{}}}}])", game.dump()));
    EXPECT_TRUE(download.ProcessDownloadedFiles());
    EXPECT_EQ(engine::Json::parse(SaveFiles::LoadJSon(FileType::A1)).dump(), R"({"x":1})");
}

TEST_F(Cloud, UselessDownloadChangesNothingAndFreesThePanel) {
    open("TestYard");
    signUp();
    const std::string before = bytesOf(FileType::Game);
    // From no answer at all to a well-formed one that is still useless: the last is a list with
    // stray entries and a Game whose diamonds are a text.
    const std::vector<platform::HttpResponse> answers{
        {0, "", "timed out", true},
        {500, "", "failed"},
        {200, "<html>", ""},
        {200, "[]", ""},
        {200, R"([1,{},{"Game":{"savedActiveSceneId":"A1","savedDiamonds":"x"}}])", ""}};
    for (const platform::HttpResponse& answer : answers) {
        findGame();
        // Set only after the game was found, so that the bad answer meets the download and not the
        // search. It refers to the loop's answer and is therefore taken away before the next
        // round.
        platform::http().setResponder([&answer](const platform::HttpRequest&) { return answer; });
        play("tap RestoreButton\nuntil RestoreFinishedPanel/Failed\nwait 0.3\ntap ExitButton\nwait 0.5");
        platform::http().setResponder({});
        // The restore scene has closed again and left the yard alone.
        EXPECT_EQ(engine::scenes().count(), 1);
        EXPECT_EQ(bytesOf(FileType::Game), before);
    }
}

TEST_F(Cloud, ABusinessPlaysOnWhateverTheServerAnswers) {
    // Plays the same short stretch each time and returns the money shown. The first run, with the
    // usual server, sets the amount that the runs with bad answers must match.
    const auto playABit = [this] {
        open("Scene_D3");
        signUp();
        play(R"(tap "Floor -1/Worker"
                wait 10
                minimise
                restore
                wait 1)");
        return textAt("Floor -1/MoneyBucket");
    };
    const std::string earned = playABit();
    EXPECT_TRUE(UserController::hasAccount());

    const std::vector<platform::HttpResponse> answers{
        {0, "", "timed out", true}, {500, "", "failed"}, {200, "<html>", ""}, {200, R"({"id":[],"secret":{}})", ""}};
    for (const platform::HttpResponse& answer : answers) {
        // Each on a new game of its own.
        otherDataFolder = dataFolder().path() / std::to_string(answer.status) / std::to_string(answer.body.size());
        restart();
        platform::http().setResponder([&answer](const platform::HttpRequest&) { return answer; });
        EXPECT_EQ(playABit(), earned) << answer.body;
        EXPECT_FALSE(UserController::hasAccount()) << answer.body;
        platform::http().setResponder({});
    }
}

TEST_F(Cloud, WithoutAServerThePanelSaysSo) {
    // Set before the restart, so that the game starts up without a server.
    serverOption = "none";
    restart();
    open("TestYard");
    SceneChangeManager::LoadSceneAdditive("RestoreScoreScene");
    play("wait 0.7\ntap FindButton\nuntil UserNotFoundPanel");
    EXPECT_EQ(textAt("UserNotFoundPanel/Text"), localize("RestoreNoServer"));
}

TEST_F(Cloud, NothingIsUploadedAfterDamage) {
    open("TestYard");
    signUp();
    int uploads = 0;
    platform::http().setResponder([&uploads](const platform::HttpRequest& request) {
        // Only requests that carry a save are counted, so other traffic does not disturb the sum.
        if (engine::contains(request.url, "/saveJSON/")) ++uploads;
        return platform::HttpResponse{200, "{}", ""};
    });
    SaveLoadManager::SaveAllToServer();
    writeRaw("Christmas.dat", "rubbish");
    // The first call uploaded once. After the rubbish in one file this one must add nothing, and
    // the two frames give a wrong upload the chance to be counted.
    SaveLoadManager::SaveAllToServer();
    frames(2);
    platform::http().setResponder({});
    EXPECT_EQ(uploads, 1);
}

} // namespace
} // namespace game
