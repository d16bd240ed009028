/*
 * Runs the player profile's rules against the static controllers that hold them: the friend boost,
 * what is saved, which portraits are open, the upload's JSON and the reading of the server's
 * records. The tests set a controller's state and read it back through the same controllers, with
 * restart() in between where the saved copy rather than the memory has to hold the value. Two of
 * them listen to the log through a lambda that refers to a local string, so the listener is taken
 * off before the test ends. The last part checks how a district id gives its number, name and
 * picture.
 */
#include "engine/base/EnumNames.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "game/foundation/saves/SaveLoadManager.h"
#include "game/foundation/state/GameManager.h"
#include "game/foundation/util/VexLogger.h"
#include "game/shop/ShopItemsManager.h"
#include "game/social/friends/SaveFriendlistRequests.h"
#include "game/social/leaderboards/LeaderboardRequests.h"
#include "game/social/profile/PlayerProfileController.h"
#include "game/social/profile/PlayerProfileRequests.h"
#include "game/social/profile/PlayerRecords.h"
#include "support/GameTest.h"

namespace game {
namespace {

using engine::Json;

class Profile : public support::GameTest {
protected:
    // Leaves everything but the name at its default, so that a test sets just the fields it is
    // about.
    static PlayerProfileFriends friendNamed(const std::string& name) {
        PlayerProfileFriends record;
        record.playerProfileDisplay.name = name;
        return record;
    }

    static std::vector<PlayerProfileFriends> friends(int count) {
        // The names run from Friend0 upwards and differ from each other; a count of 0 gives an
        // empty list, the first case of the boost test.
        std::vector<PlayerProfileFriends> list;
        for (int number = 0; number < count; ++number)
            list.push_back(friendNamed("Friend" + std::to_string(number)));
        return list;
    }
};

TEST_F(Profile, EachFriendAddsFivePercentUpToTwenty) {
    // The factor is 1 + 0.05 for each friend, up to 2: 19 friends give 1.95, 20 reach the limit,
    // and 35, which would come to 2.75, stay at 2.
    const std::vector<std::pair<int, float>> cases{{0, 1.0F},   {1, 1.05F}, {10, 1.5F},
                                                   {19, 1.95F}, {20, 2.0F}, {35, 2.0F}};
    for (const auto& [count, factor] : cases) {
        // The list is not cleared between the cases, so the call must leave just the friends it is
        // given. Plain appending would make 11 friends of the third case, and 1.55 instead of 1.5.
        PlayerProfileController::addAllFriends(friends(count));
        EXPECT_FLOAT_EQ(PlayerProfileController::getFriendBoostFactor(), factor) << count << " friends";
    }
}

TEST_F(Profile, FriendsAndReferralsOutliveARestart) {
    PlayerProfileController::addAllFriends(friends(3));
    PlayerProfileController::setAmountOfInvitedPlayers(4);
    PlayerProfileController::setNextRewardCollectedForReferrals();
    // Without the restart the checks would read what is still in memory and say nothing about the
    // save.
    restart();

    EXPECT_EQ(PlayerProfileController::getFriendList().size(), 3U);
    EXPECT_EQ(PlayerProfileController::getPlayersInvitedToGame(), 4);
    // One call moved the counter by one step; it is a counter of its own, apart from the 4 players
    // invited.
    EXPECT_EQ(PlayerProfileController::getRewardCollectedForReferrals(), 1);
    // Three friends give 1 + 3 * 0.05. The four invited players add nothing to the boost.
    EXPECT_FLOAT_EQ(PlayerProfileController::getFriendBoostFactor(), 1.15F);
}

TEST_F(Profile, PortraitsUnlockWithTheFirstBusinessOfEachCity) {
    EXPECT_FALSE(PlayerProfileController::isProfilePictureIndexLocked(0));
    EXPECT_FALSE(PlayerProfileController::isProfilePictureIndexLocked(1));
    // An index outside the portraits, such as -1, counts as locked and does not fail.
    for (const int index : {2, 3, 5, 7, 8, -1})
        EXPECT_TRUE(PlayerProfileController::isProfilePictureIndexLocked(index)) << index;

    // The result is dropped: the call is made for its effect on the portraits. A2 opens 3 and
    // leaves 5 shut, and after A3 and A4 both 5 and 7 are open while 8 stays shut.
    GameManager::getSceneInfo("A2", true);
    EXPECT_FALSE(PlayerProfileController::isProfilePictureIndexLocked(3));
    EXPECT_TRUE(PlayerProfileController::isProfilePictureIndexLocked(5));
    GameManager::getSceneInfo("A3", true);
    GameManager::getSceneInfo("A4", true);
    EXPECT_FALSE(PlayerProfileController::isProfilePictureIndexLocked(5));
    EXPECT_FALSE(PlayerProfileController::isProfilePictureIndexLocked(7));
    EXPECT_TRUE(PlayerProfileController::isProfilePictureIndexLocked(8));
}

TEST_F(Profile, ABoardThatTheServerHasNotSentIsLoggedAndEmpty) {
    std::string log;
    // The lambda keeps a reference to log, so the empty listener below has to replace it before
    // log goes out of scope.
    engine::log::setListener([&log](engine::log::Level, std::string_view line) { log.append(line).append("\n"); });
    const GetLeaderboardRequest& request = GetLeaderboardRequest::GetInstance();

    EXPECT_TRUE(request.getTopScorerListForLeaderboard(Board::Chicago).empty());
    // A rank that is not known is 0, where a list that is not known is empty.
    EXPECT_EQ(request.getOwnGlobalRankingForLeaderboard(Board::Miami), 0);
    engine::log::setListener({});

    // Both lookups write the same sentence, so the board's name at its end tells which of them
    // wrote it. The text has to match letter by letter, spelling included.
    EXPECT_NE(log.find("Didnt found topscorer list for leaderboard name = Chicago"), std::string::npos) << log;
    EXPECT_NE(log.find("Didnt found topscorer list for leaderboard name = Miami"), std::string::npos) << log;
}

TEST_F(Profile, AQueuedFriendRequestIsKeptOnceUntilItIsFinished) {
    // The fields are the user id, install and reinstall. The id decides whether a request is
    // already queued: the second one for 7 has the flags the other way round, and must neither
    // replace the first nor join it.
    SaveFriendlistRequests::saveFailedFriendRequest({"7", true, false});
    SaveFriendlistRequests::saveFailedFriendRequest({"7", false, true});
    SaveFriendlistRequests::saveFailedFriendRequest({"9", false, true});
    restart();

    std::string log;
    engine::log::setListener([&log](engine::log::Level, std::string_view line) { log.append(line).append("\n"); });
    VexLogger::LogLevel = 5;
    const auto first = SaveFriendlistRequests::handleUnfinishedFriendRequests();
    ASSERT_TRUE(first);
    // The queue survived the restart and is read from its front. The flags are those of the first
    // save for 7.
    EXPECT_EQ(first->requestorUserId, "7");
    EXPECT_TRUE(first->install);
    EXPECT_FALSE(first->reinstall);

    // An id that is not in the list is logged and leaves the queue as it was, so 7 can still be
    // finished.
    SaveFriendlistRequests::finishedFriendRequest("8");
    EXPECT_NE(log.find("Didn't found userid from request in saved list!"), std::string::npos) << log;
    SaveFriendlistRequests::finishedFriendRequest("7");
    engine::log::setListener({});
    // Restarts once more to show that the removal of 7 was saved too; otherwise 7 would come back
    // here in place of 9.
    restart();

    const auto second = SaveFriendlistRequests::handleUnfinishedFriendRequests();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->requestorUserId, "9");
    EXPECT_TRUE(second->reinstall);
    SaveFriendlistRequests::finishedFriendRequest("9");
    restart();
    EXPECT_FALSE(SaveFriendlistRequests::isFriendRequestOpen());
    EXPECT_FALSE(SaveFriendlistRequests::handleUnfinishedFriendRequests());
}

TEST_F(Profile, TheUploadRoundsIncomesToTwoDecimalsAndEscapesTheName) {
    PlayerProfileFriends profile = friendNamed(R"(Al "Scarface" \ C)");
    // 0.125 and 0.375 are exact in binary, so they lie right between two hundredths and show how a
    // tie is rounded: to the even digit, 0.12 and 0.38. Rounding halves up would give 0.13.
    profile.on(Board::NewYork).score = 0.125;
    profile.on(Board::Chicago).score = 0.375;
    profile.on(Board::Hollywood).score = 12.5;
    profile.sceneIdLastUnlockedLocation = "D3";
    ShopItemsManager::vezazClubIndex = 1;
    GameManager::miniGameHighScore = 1250;

    const std::string body = PlayerProfileRequests::createJSONStringForPlayerProfile(profile);
    // Compares the text and not the parsed numbers, because parsing would lose the two fixed
    // decimals of 12.50 and 0.00, and also the order of the keys.
    EXPECT_NE(body.find(R"("NewYorkIC":0.12,"ChicagoIC":0.38,"HollywoodIC":12.50,"LasVegasIC":0.00)"),
              std::string::npos)
        << body;
    // Parsing the body and getting the same name back proves that the quotes and the backslash
    // were escaped.
    const Json sent = Json::parse(body);
    EXPECT_EQ(sent["name"].asString(), R"(Al "Scarface" \ C)");
    EXPECT_EQ(sent["VIPIndex"].toInt(), 1) << "the club, not the record, decides";
    EXPECT_EQ(sent["MiniGame"].text(), "1250");
    // The district has to come last, since a reader that goes by position depends on the order of
    // the values.
    EXPECT_EQ(sent.at(sent.size() - 1).asString(), "D3");
}

TEST_F(Profile, RecordsAreReadByPositionAndNullsCountAsZero) {
    const auto display =
        PlayerProfileDisplay::createPlayerProfileDisplays(Json::parse(R"({"n":"Ann","p":"3","v":"1"})"));
    // The keys n, p and v play no part, just the order does, and numbers may come as strings. With
    // no fourth value in the record, the name fills the fourth place too.
    EXPECT_EQ(display, PlayerProfileDisplay("Ann", 3, 1, "Ann"));

    const auto entry = PlayerProfileTopScorer::createNewPlayerInTopScorerLeaderboard(
        Json::parse(R"({"a":"Bo","b":2,"c":"B1","d":null,"e":null,"f":null})"));
    EXPECT_EQ(entry.playerProfileDisplay.name, "Bo");
    EXPECT_EQ(entry.idleCash, 0);
    EXPECT_EQ(entry.rank, 0);
    EXPECT_EQ(entry.lastUnlockedLocation, "B1");

    // Score and rank arrive as strings here and must still be read as numbers.
    const Json board = Json::parse(R"({"s":"250.5","r":"7"})");
    Json friendRecord = Json::parse(R"({"name":"Cy","picture":1,"last":"A2","vip":0,"extra":1})");
    // The boards are added behind the record's five own values, in this order. A value left out in
    // front of them would shift each of them by one place.
    for (const Board which : {Board::NewYork, Board::Chicago, Board::Hollywood, Board::LasVegas, Board::Miami,
                              Board::MiniGame, Board::Event})
        friendRecord.set(std::string(engine::enumName(which)), board);
    const auto read = PlayerProfileFriends::createNewPlayerInFriendLeaderboard(friendRecord);
    EXPECT_EQ(read.on(Board::Miami).score, 250.5);
    EXPECT_EQ(read.on(Board::Miami).rank, 7);
    EXPECT_EQ(read.playerProfileDisplay.nickName, "");
}

TEST_F(Profile, AHostileNameBecomesOneHarmlessLine) {
    const std::string longName(10000, 'x');
    // The size is counted in bytes. A record with a district that does not exist, Z9, is still
    // read, and its name is cut to 40 bytes at most.
    const auto entry = PlayerProfileTopScorer::createNewPlayerInTopScorerLeaderboard(
        Json::array({longName + "\n<b>", 99, "Z9", 1, 1, 0}));
    EXPECT_LE(entry.playerProfileDisplay.name.size(), 40U);
    EXPECT_EQ(entry.playerProfileDisplay.name.find('\n'), std::string::npos);
}

} // namespace
} // namespace game

#include "game/social/profile/Districts.h"

namespace game {
namespace {

TEST_F(Profile, ADistrictIdTellsItsNumberNameAndCities) {
    // The number is 5 for each full city before it, plus the letter's place in A, B, D, E, F, as
    // there is no C: D2 is 5 + 3 = 8, F5 is 20 + 5 = 25. Ids outside that pattern give 0 for both.
    const std::vector<std::tuple<std::string, int, int>> cases{{"A1", 1, 1},  {"F1", 5, 1}, {"D2", 8, 2}, {"F3", 15, 3},
                                                               {"F5", 25, 5}, {"F0", 0, 0}, {"Z9", 0, 0}, {"", 0, 0}};
    for (const auto& [sceneId, number, cities] : cases) {
        EXPECT_EQ(Districts::getNumberForUnlockedLocation(sceneId), number) << sceneId;
        EXPECT_EQ(Districts::citiesReached(sceneId), cities) << sceneId;
    }
    EXPECT_EQ(Districts::getSceneNameFromSceneId("B2"), "Jazz Club - Chicago");
    EXPECT_EQ(Districts::getSceneNameFromSceneId("<b>9"), "None");
    EXPECT_EQ(Districts::getSpriteForUnlockedLocation("D2"), "places/business/D2/house");
    // An unknown id falls back to A1's picture, so the text given does not become part of the
    // path.
    EXPECT_EQ(Districts::getSpriteForUnlockedLocation("../x"), "places/business/A1/house");
}

} // namespace
} // namespace game
