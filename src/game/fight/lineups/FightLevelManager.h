#pragma once

#include "engine/base/State.h"
#include "game/fight/lineups/EnemyCapo.h"
#include "game/fight/lineups/FightReward.h"
#include "game/fight/lineups/FloorFightData.h"

namespace game {

/// Whom the player faces in each mode and what a win pays, with the fight state that outlives scenes. All of it is
/// class-wide.
class FightLevelManager {
public:
    /// The names are reported with every fight. FunFight is the ladder, Attack the defence against a raid.
    enum class FightModes { StoryFight, FunFight, Attack, Territory, Heist, Event, Test, FloorFight, None };
    enum class AttackFigthDifficulty { Easy, Medium, Hard };

    static constexpr int TotalAmountOfChapterFight = 71;

    /// The ladder's next stage.
    static inline int& level = engine::state(1);
    /// The asset names of the last squad, in board order.
    static inline auto& savedFormation = engine::state<std::vector<std::string>>();
    static inline bool& isStoryFight = engine::state(false);
    static inline FightModes& currentFightMode = engine::state(FightModes::StoryFight);
    /// The mode whose enemies were set up last.
    static inline FightModes& RecentlyPlayedFightModes = engine::state(FightModes::StoryFight);
    static inline FloorFightData& _floorFightData = engine::state<FloorFightData>();

    static void SetFloorFightData(Location location, int floorNumber,
                                  FloorFightData::FloorFightType type = FloorFightData::FloorFightType::Unlock);
    /// The fight on the board ends without a result.
    static void SetFightModeToTest() { RecentlyPlayedFightModes = FightModes::Test; }
    /// Forgets the enemies that were drawn for the ladder's stage and for the raid. Until then a retry meets the same.
    static void resetData();

    // Line-ups

    /// Of the next fight in that mode; none for Test and None.
    static LineUp GetEnemyCapos(FightModes mode);
    static LineUp GetEnemyCaposInStory();
    /// Chapters count from 0.
    static LineUp GetEnemyCaposOfChapter(int chapter);
    static std::vector<LineUp> GetStoryFightEnemyCapoList();
    static LineUp GetEnemyCaposForFunFight();
    static LineUp GetEnemyCaposInHeist();
    static LineUp GetEnemyCaposInEvent();
    /// No more of them than the player has capos.
    static LineUp GetEnemyCaposInAttack();
    static LineUp GetAttackFightEnemiesAtChapter(AttackFigthDifficulty difficulty);
    static AttackFigthDifficulty RoleForDifficulty();
    /// Harmless enemies for the show behind the hub, put on the board at once.
    static void setUpAllFakeEnemies(int totalAmount);
    /// Logs every chapter's health and firepower.
    static void PrintStoryfihts();

    // The ladder, and rewards

    static bool isLevelBossLevel(int stage);
    static bool isLevelBeforeBossLevel(int stage) { return (stage + 1) % 5 == 0; }
    static bool IsFirstFightWon() { return level > 1; }
    static FightRewardList getFightRewards(FightModes mode);
    /// The stage decides only the kinds; the amounts are those of the current `level`.
    static FightRewardList GetFightRewardsForFunfightLevel(int stage);
    static double getFightBulletRewards();

private:
    /// Of the floor that `SetFloorFightData` named.
    static LineUp GetEnemyCaposOnFloor();

    static inline LineUp& generatedEnemiesForFunFights = engine::state<LineUp>();
    static inline LineUp& generatedEnemiesForAttack = engine::state<LineUp>();
};

using FightModes = FightLevelManager::FightModes;

} // namespace game
