/*
 * Requests leaderboards from the server and stores the answers for the getters and `board` to hand
 * out. Sending a request withdraws the completion mark or the old board, and `parseResult` puts it
 * back once the reply has been read, so a caller has to wait for that before reading. The general
 * request keeps lists and places from earlier answers in the meantime; the mini-game request
 * starts empty.
 */
#include "game/social/leaderboards/LeaderboardRequests.h"

#include "engine/base/EnumNames.h"
#include "game/foundation/online/account/UserController.h"
#include "game/foundation/state/GameManager.h"
#include "game/foundation/util/VexLogger.h"
#include "game/social/profile/PlayerProfileController.h"

#include <algorithm>

namespace game {

using engine::Json;

void GetLeaderboardRequest::requestAllFriendAndTopScorerProfilesAndScores() {
    if (!UserController::hasAccount()) return;
    hasResult = false;
    PlayerProfileController::waitingForFriendRequestResponse = true;
    sendGet(accountPath());
}

namespace {

void reportMissingBoard(Board board) {
    VexLogger::Error("Didnt found topscorer list for leaderboard name = " + std::string(engine::enumName(board)));
}

} // namespace

std::vector<PlayerProfileTopScorer> GetLeaderboardRequest::getTopScorerListForLeaderboard(Board board) const {
    if (!topScorers.contains(board)) {
        reportMissingBoard(board);
        return {};
    }
    // Sorts a copy, so the stored list stays as the server sent it. Entries of equal rank keep
    // their order: ranks 2, 1, 2 become 1 and then both 2s as they stood.
    std::vector<PlayerProfileTopScorer> entries = topScorers.at(board);
    std::ranges::stable_sort(entries, {}, &PlayerProfileTopScorer::rank);
    return entries;
}

int GetLeaderboardRequest::getOwnGlobalRankingForLeaderboard(Board board) const {
    if (!ownPlaces.contains(board)) {
        reportMissingBoard(board);
        return 0;
    }
    return ownPlaces.at(board);
}

void GetLeaderboardRequest::parseResult(const std::string& text) {
    const Json answer = Json::parse(text);
    const Json& boards = answer.at("TopScores");
    const Json& friendScores = answer.at("FriendScores");
    const Json& places = answer.at("OwnRankings");

    // Without an array here the profile keeps the friends it has, just as a board below keeps its
    // last list.
    if (friendScores.isArray()) {
        std::vector<PlayerProfileFriends> friends;
        for (const Json& entry : friendScores)
            friends.push_back(PlayerProfileFriends::createNewPlayerInFriendLeaderboard(entry));
        PlayerProfileController::addAllFriends(std::move(friends));
    }
    for (const Board board : rankedBoards) {
        const Json& entries = boards.at(engine::enumName(board));
        if (entries.isArray()) topScorers[board] = PlayerProfileTopScorer::readList(entries);
    }
    // The places carry no board names and are matched by position, so the order of `rankedBoards`
    // must agree with the server's.
    for (std::size_t position = 0; position < rankedBoards.size(); ++position)
        ownPlaces[rankedBoards[position]] = places.at(position).toInt();
    hasResult = true;
}

engine::RoutineHandle GetMiniGameLeaderboardRequest::requestLeaderboard() {
    // Dropped before sending, so that a failed request cannot pass off the previous board as its
    // own.
    board.reset();
    return sendGet(accountPath(GameManager::miniGameHighScore));
}

void GetMiniGameLeaderboardRequest::parseResult(const std::string& text) {
    const Json answer = Json::parse(text);
    if (!answer.contains("MiniGame")) return;

    MiniGameBoard read{.topScorers = PlayerProfileTopScorer::readList(answer["MiniGame"]["TopScorer"]),
                       .friends = PlayerProfileTopScorer::readList(answer["MiniGame"]["Friends"])};
    if (!answer["OwnRanking"].isNull()) read.ownRanking = answer["OwnRanking"].toInt();
    board = std::move(read);
}

} // namespace game
