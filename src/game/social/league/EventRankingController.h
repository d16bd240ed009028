#pragma once

#include "engine/base/State.h"
#include "game/social/league/LeaguePrize.h"

namespace game {

struct EnemyCapo;

struct SaveEventRanking {
    /// Of all weekends together.
    int pointsEarned = 0;
    LeagueName leagueName = LeagueName::Iron;
    RankingFightStage rankingFightStage;
    /// Empty before the first weekend.
    std::vector<Rank> savedEnemyRanks;
    bool leagueRewardsCollected = false;
    /// UTC ticks at which the season began.
    std::int64_t seasonPassMonth = 0;
    int totalSeasonPoints = 0;
    /// UTC ticks at which the day's fights were last given back.
    std::int64_t lastDay = 0;

    SAVED_FIELDS(pointsEarned, leagueName, rankingFightStage, savedEnemyRanks, leagueRewardsCollected, seasonPassMonth,
                 totalSeasonPoints, lastDay)
    void afterLoad();
};

/// The weekend league: the player against nine simulated opponents, all on this device. It is class-wide and reads
/// its file on first use.
class EventRankingController {
public:
    /// What has happened since the player last looked. A prize has been paid already.
    struct News {
        std::optional<LeaguePrize> prize;
        std::optional<LeagueMove> move;
    };

    struct FightScore {
        /// For the damage alone; a win earns `LeaderBoardCalculation::PointsForWinning` on top.
        int points = 0;
        /// With those for a win.
        int seasonPoints = 0;
    };

    /// The fight scene is to start an event fight, or is in one.
    static inline bool& isEventFight = engine::state(false);

    /// Whoever changes it calls `Save`.
    static SaveEventRanking& record();
    static void Save();
    static bool hasLeague() { return !record().savedEnemyRanks.empty(); }
    /// The most points first; on equal points the player leads.
    static std::vector<Rank> GetFullRankList();
    static std::int64_t getSeasonPassMonth();

    /// Ends and starts weekends, moves the opponents on and gives the day's fights back. Only the league's panel calls
    /// it, as only that can show the news.
    static News InitRankingEvent();

    static std::vector<EnemyCapo> GetCurrentFight();
    /// By the health that the enemies had together, and what those still standing have left.
    static FightScore OnEventFightFinished(double totalHealth, double healthLeft, bool won);

private:
    static int placeOfPlayer();
    static std::optional<LeaguePrize> EndCurrentEvent();
    static std::optional<LeagueMove> InitializeNewEvent();
    static void SetCurrentRankList();
    static void startNewDayIfDue();

    static inline auto& loaded = engine::state<std::optional<SaveEventRanking>>();
};

} // namespace game
