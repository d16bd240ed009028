/*
 * Runs the weekend league against simulated opponents and keeps its standing in one record, loaded
 * on first use and shared by the static methods. `InitRankingEvent` drives the cycle: it closes a
 * finished league and pays its prize, opens a new one, moves the opponents' points on, renews the
 * day's fights and saves. Between those calls `GetCurrentFight` supplies the enemies for the
 * player's stage, and `OnEventFightFinished` books the result. The window's times and its flag
 * belong to `EventInfoController`.
 */
#include "game/social/league/EventRankingController.h"

#include "engine/base/CsvTable.h"
#include "engine/base/Numbers.h"
#include "engine/base/Random.h"
#include "engine/scenefile/Assets.h"
#include "game/fight/lineups/EnemyCapo.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/util/NameGenerator.h"
#include "game/shop/ShopItemsManager.h"
#include "game/social/league/EventInfoController.h"
#include "game/social/league/LeaderBoardCalculation.h"
#include "game/social/profile/PlayerProfileController.h"

#include "game/foundation/time/GameClock.h"
#include <cmath>

namespace game {

namespace {

using engine::DateTime;
using namespace LeaderBoardCalculation;

constexpr int MaxIndexForEventFightList = 19;
constexpr double growthBeyondTable = 1.1;

/// Named like a real player, whose name ends in a user id.
Rank makeOpponent(int rankToEnd) {
    const std::string nickName = NameGenerator::CreateRandomName();
    // Six digits follow the nickname, the first of them not below 5.
    std::string name = nickName + std::to_string(engine::random().range(5, 9));
    for (int digit = 0; digit < 5; ++digit)
        name += std::to_string(engine::random().range(0, 9));
    return {.playerProfileDisplay = {name, 0, 0, nickName}, .rankToEnd = rankToEnd};
}

/// Where a boss goes into the line, so that the bosses stand evenly about the middle.
std::size_t slotOfBoss(int boss, int bosses, std::size_t enemiesSoFar) {
    // One boss among four normal enemies takes the middle, index 2. Two bosses among three take 1
    // and 3. Three among two go to 0, to the end and to 2, which gives boss, normal, boss, normal,
    // boss. With four, the first leads and the others go to the end.
    if (bosses == 1) return 2;
    if (bosses == 2) return boss == 0 ? 1 : 3;
    if (bosses <= 4 && boss == 0) return 0;
    return bosses == 3 && boss == 2 ? 2 : enemiesSoFar;
}

// Columns 0 and 1 count the normal enemies and the bosses; 2 and 4 hold the figures of a normal
// one, 3 and 5 those of a boss. The factor scales the figures, not the counts.
std::vector<EnemyCapo> lineUpOf(const engine::CsvRow& row, double factor) {
    const EnemyCapo normal{row.number(2) * factor, row.number(4) * factor, false};
    const EnemyCapo boss{row.number(3) * factor, row.number(5) * factor, true};
    std::vector<EnemyCapo> enemies(static_cast<std::size_t>(row.integer(0)), normal);
    const int bosses = row.integer(1);
    for (int placed = 0; placed < bosses; ++placed) {
        // Limited to the current length, since a lone boss without normal enemies would otherwise
        // be inserted at index 2 of an empty line.
        const std::size_t slot = std::min(slotOfBoss(placed, bosses, enemies.size()), enemies.size());
        enemies.insert(enemies.begin() + static_cast<std::ptrdiff_t>(slot), boss);
    }
    return enemies;
}

} // namespace

void SaveEventRanking::afterLoad() {
    if (leagueName < LeagueName::Iron || leagueName > LeagueName::Challenger) {
        VexLogger::Error(fmt::format("Didnt found league list for league = {}", static_cast<int>(leagueName)));
        leagueName = LeagueName::Gold;
    }
    // Keeps to the numbers that `InitializeNewEvent` hands out. If no opponent is left,
    // `hasLeague` turns false and the next weekend call builds a new league.
    std::erase_if(savedEnemyRanks,
                  [](const Rank& rank) { return rank.rankToEnd < 1 || rank.rankToEnd > League::AmountOfEnemyPlayers; });
}

SaveEventRanking& EventRankingController::record() {
    if (!loaded)
        loaded = SaveLoadManager::LoadFromJSon<SaveEventRanking>(FileType::EventRanking).value_or(SaveEventRanking{});
    return *loaded;
}

void EventRankingController::Save() {
    // 0 means that the season has no start yet, so the first save stamps it.
    if (record().seasonPassMonth == 0) record().seasonPassMonth = GameClock::utcNow().ticks();
    SaveLoadManager::SaveToJSon(FileType::EventRanking, record());
}

std::int64_t EventRankingController::getSeasonPassMonth() {
    // Saving sets the stamp and puts it on disk, so later calls return the same start.
    if (record().seasonPassMonth == 0) Save();
    return record().seasonPassMonth;
}

std::vector<Rank> EventRankingController::GetFullRankList() {
    std::vector<Rank> ranks = record().savedEnemyRanks;
    // The player goes in front before the stable sort, which is what lets them lead on equal
    // points.
    ranks.insert(ranks.begin(), Rank{record().pointsEarned, PlayerProfileController::display()});
    std::ranges::stable_sort(ranks, std::greater{}, &Rank::pointsReached);
    return ranks;
}

// Counts from 0, so the leader gets 0; `rewardedPlaces` is compared with this same count.
int EventRankingController::placeOfPlayer() {
    const std::vector<Rank> ranks = GetFullRankList();
    return static_cast<int>(std::ranges::find_if(ranks, &Rank::isPlayer) - ranks.begin());
}

EventRankingController::News EventRankingController::InitRankingEvent() {
    // The prize, and the league that has ended with it.
    const SaveBatch batch;
    // A reference on purpose: when `EndCurrentEvent` clears the flag, the test for a new event
    // further down sees it in the same call.
    bool& isInitialized = EventInfoController::eventInitialized;
    const bool isActive = EventInfoController::IsEventActive();
    // Both answers are taken before `EndCurrentEvent` renews the window, after which the same
    // questions could be answered differently.
    const bool isWeekend = isActive || EventInfoController::IsNewEvent();

    // A league whose window passed while the game was closed lost its flag with the window, not its prize.
    const bool isLeftFromAnEarlierWindow = !isInitialized && hasLeague() && !record().leagueRewardsCollected;

    News news;
    // The old league must be closed before a new one is opened, because `InitializeNewEvent`
    // replaces the opponents that decide the prize and resets the collected mark.
    if ((!isActive && isInitialized) || isLeftFromAnEarlierWindow) news.prize = EndCurrentEvent();
    if (isWeekend && (!isInitialized || !hasLeague())) news.move = InitializeNewEvent();
    if (isWeekend) SetCurrentRankList();
    startNewDayIfDue();

    // The window and the prize's boss money are in the game save, its safes in the shop's.
    Save();
    if (news.prize) ShopItemsManager::SaveShopItemsToJSON();
    SaveLoadManager::Save(true);
    return news;
}

std::optional<LeaguePrize> EventRankingController::EndCurrentEvent() {
    EventInfoController::renewWindow();
    EventInfoController::eventInitialized = false;
    // `std::exchange` marks the prize as collected while testing it, so a second call pays
    // nothing. The mark is also set when the place earns no prize.
    if (!hasLeague() || std::exchange(record().leagueRewardsCollected, true)) return std::nullopt;

    SetCurrentRankList();
    const LeaguePrize prize{placeOfPlayer(), record().leagueName};
    if (prize.place >= League::rewardedPlaces) return std::nullopt;
    for (const Goods& goods : prize.goods())
        goods.grant();
    return prize;
}

std::optional<LeagueMove> EventRankingController::InitializeNewEvent() {
    SaveEventRanking& league = record();
    // Worked out while the old opponents are still there, since they decide the player's place. In
    // the first weekend there is no league to compare with, so there is no move.
    const auto move = hasLeague() ? League::moveFor(placeOfPlayer(), league.leagueName) : std::nullopt;
    if (move) league.leagueName = League::after(*move, league.leagueName);

    league.savedEnemyRanks.clear();
    for (int rankToEnd = 1; rankToEnd <= League::AmountOfEnemyPlayers; ++rankToEnd)
        league.savedEnemyRanks.push_back(makeOpponent(rankToEnd));
    // Puts the fight stage back to the first as well as the day's counters; `startNewDayIfDue`
    // resets the counters but keeps the stage. `pointsEarned` is carried over.
    league.rankingFightStage = {};
    league.leagueRewardsCollected = false;
    EventInfoController::renewWindow();
    EventInfoController::eventInitialized = true;
    return move;
}

void EventRankingController::SetCurrentRankList() {
    // Opponents' points follow from the time since the window's start and not from earlier calls:
    // Saturday 06:00 UTC is hour 30 of a window that began on Friday at 00:00.
    const double hours = (GameClock::utcNow() - DateTime(EventInfoController::startTime)).totalHours();
    SetRankPoints(checkpointAt(hours), record().savedEnemyRanks, record().leagueName);
}

void EventRankingController::startNewDayIfDue() {
    const DateTime now = GameClock::utcNow();
    const DateTime lastDay = DateTime(record().lastDay).date();
    // A stamp from a later month comes from a wrong clock, and must not keep the fights away until then.
    const bool isFromLaterMonth = std::pair(lastDay.year(), lastDay.month()) > std::pair(now.year(), now.month());
    // With a stamp of 3 May, nothing happens on 2 or 3 May and the fights return on 4 May. A stamp
    // from June read in May is overruled at once.
    if (now.date() <= lastDay && !isFromLaterMonth) return;

    record().rankingFightStage = {.fightStage = record().rankingFightStage.fightStage};
    record().lastDay = now.ticks();
}

std::vector<EnemyCapo> EventRankingController::GetCurrentFight() {
    // Stages count from 0. Up to 19 they pick their own row at factor 1; beyond that the last row
    // grows by a tenth per stage, so stage 21 uses row 19 at 1.1 squared, or 1.21. The table needs
    // at least twenty rows, as `std::next` checks nothing.
    const int stage = std::max(record().rankingFightStage.fightStage, 0);
    const int row = std::min(stage, MaxIndexForEventFightList);
    const engine::CsvTable table = engine::readTable("social/RankingExport.csv");
    return lineUpOf(*std::next(table.begin(), row), std::pow(growthBeyondTable, stage - row));
}

EventRankingController::FightScore EventRankingController::OnEventFightFinished(double totalHealth, double healthLeft,
                                                                                bool won) {
    // Damage dealt as a part of the whole: 50 left of 200 gives 0.75. A total of 0 counts as no
    // damage instead of dividing by it.
    const double share = totalHealth > 0 ? engine::clamp01(1 - healthLeft / totalHealth) : 0;
    FightScore score{engine::toInt(share * PointsForDealingDamage),
                     engine::toInt(share * SeasonPointsForDealingDamage)};

    SaveEventRanking& league = record();
    // A lost fight still earns its damage points but leaves the stage alone, so the same enemies
    // come again. The points for winning go straight into the record and not into `score.points`.
    if (won) {
        league.pointsEarned += PointsForWinning;
        ++league.rankingFightStage.fightStage;
        score.seasonPoints += SeasonPointsForWinning;
    }
    league.pointsEarned += score.points;
    league.totalSeasonPoints += score.seasonPoints;
    Save();
    return score;
}

} // namespace game
