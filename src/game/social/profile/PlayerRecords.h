#pragma once

#include "engine/base/Record.h"

#include <array>
#include <string>

namespace game {

/// What players are ranked by. The names are those of the server's answers.
enum class Board { NewYork, Chicago, Hollywood, LasVegas, Miami, MiniGame, Event };

constexpr std::array cityBoards{Board::NewYork, Board::Chicago, Board::Hollywood, Board::LasVegas, Board::Miami};
/// Those that have a leaderboard, in the order in which the server lists the player's places.
constexpr std::array rankedBoards{Board::NewYork,  Board::Chicago, Board::Hollywood,
                                  Board::LasVegas, Board::Miami,   Board::MiniGame};

// The readers below take the members of an answer by position, and throw engine::JsonError if they cannot.

/// Logs an error unless the object has that many members.
void checkMemberCount(const engine::Json& object, std::size_t expected, std::string_view reader);
/// A name that another player chose, as one line of a length that a label can hold. Show it without markup.
std::string readPlayerName(const engine::Json& value);

/// How a player appears to others.
struct PlayerProfileDisplay {
    PlayerProfileDisplay() = default;
    PlayerProfileDisplay(std::string name, int pictureIndex, int vipIndex, std::string nickName)
        : name(std::move(name)), nickName(std::move(nickName)), pictureIndex(pictureIndex), vipIndex(vipIndex) {}

    /// From name, picture and VIP index.
    static PlayerProfileDisplay createPlayerProfileDisplays(const engine::Json& object);

    bool isVip() const { return vipIndex == 1; }
    bool operator==(const PlayerProfileDisplay&) const = default;

    /// No two players of a server have the same.
    std::string name;
    /// What stories and fights call the player.
    std::string nickName;
    int pictureIndex = 0;
    int vipIndex = 0;

    SAVED_FIELDS(name, nickName, pictureIndex, vipIndex)
};

/// A figure on one board, and the place that it has there.
struct PlayerScore {
    static PlayerScore createPlayerScoreForLocation(const engine::Json& object, Board board);

    bool operator==(const PlayerScore&) const = default;

    double score = 0;
    int rank = 0;
};

/// The whole profile of a player: one's own, a friend's or a clan member's.
struct PlayerProfileFriends {
    static PlayerProfileFriends createNewPlayerInFriendLeaderboard(const engine::Json& object);

    PlayerScore& on(Board board) { return scores.at(static_cast<std::size_t>(board)); }
    const PlayerScore& on(Board board) const { return scores.at(static_cast<std::size_t>(board)); }
    bool operator==(const PlayerProfileFriends&) const = default;

    PlayerProfileDisplay playerProfileDisplay;
    /// By `Board`: income a second, or the mini-game's points.
    std::array<PlayerScore, 7> scores;
    std::string sceneIdLastUnlockedLocation;

    void savedFields(auto& field) {
        const auto board = [&](Board which, const char* score, const char* rank) {
            field(score, on(which).score);
            field(rank, on(which).rank);
        };
        field("playerProfileDisplay", playerProfileDisplay);
        board(Board::NewYork, "newYorkIdleCash", "newYorkRank");
        board(Board::Chicago, "chicagoIdleCash", "chicagoRank");
        board(Board::Hollywood, "hollywoodIdleCash", "hollywoodRank");
        board(Board::LasVegas, "lasVegasIdleCash", "lasVegasRank");
        board(Board::Miami, "miamiIdleCash", "miamiRank");
        board(Board::MiniGame, "miniGamePoints", "miniGameRank");
        board(Board::Event, "eventIdleCash", "eventRank");
        field("sceneIdLastUnlockedLocation", sceneIdLastUnlockedLocation);
    }
};

/// One line of a leaderboard.
struct PlayerProfileTopScorer {
    static PlayerProfileTopScorer createNewPlayerInTopScorerLeaderboard(const engine::Json& object);
    /// Empty for anything but an array.
    static std::vector<PlayerProfileTopScorer> readList(const engine::Json& array);

    PlayerProfileDisplay playerProfileDisplay;
    /// On the mini-game's board, the points.
    double idleCash = 0;
    int rank = 0;
    std::string lastUnlockedLocation;
};

} // namespace game
