#pragma once

#include "engine/core/Event.h"
#include "game/foundation/online/FormBase.h"
#include "game/social/profile/PlayerRecords.h"

#include <map>
#include <optional>

namespace game {

/// Fetches all leaderboards at once, and with them the player's friends, which go into the profile.
class GetLeaderboardRequest : public FormBase {
public:
    static GetLeaderboardRequest& GetInstance() { return keptForm<GetLeaderboardRequest>(); }

    GetLeaderboardRequest() : FormBase("get_score") {}
    /// Does nothing without an account.
    void requestAllFriendAndTopScorerProfilesAndScores();
    /// False from a request until a readable answer; a failure leaves it so.
    bool isLeaderboardRequestCompleted() const { return hasResult; }

    /// Best first; empty until the server has sent that board.
    std::vector<PlayerProfileTopScorer> getTopScorerListForLeaderboard(Board board) const;
    /// 0 until the server has told it.
    int getOwnGlobalRankingForLeaderboard(Board board) const;

private:
    void parseResult(const std::string& text) override;

    std::map<Board, std::vector<PlayerProfileTopScorer>> topScorers;
    std::map<Board, int> ownPlaces;
    bool hasResult = true;
};

/// Sends the mini-game's high score and fetches its leaderboard: `co_await requestLeaderboard()`, then read `board`.
class GetMiniGameLeaderboardRequest : public FormBase {
public:
    struct MiniGameBoard {
        std::vector<PlayerProfileTopScorer> topScorers;
        /// Without the player.
        std::vector<PlayerProfileTopScorer> friends;
        std::optional<int> ownRanking;
    };

    static GetMiniGameLeaderboardRequest& GetInstance() { return keptForm<GetMiniGameLeaderboardRequest>(); }

    GetMiniGameLeaderboardRequest() : FormBase("get_minigame_score") {}
    engine::RoutineHandle requestLeaderboard();

    /// Of the last request; nothing if that failed or brought none.
    std::optional<MiniGameBoard> board;

private:
    void parseResult(const std::string& text) override;
};

} // namespace game
