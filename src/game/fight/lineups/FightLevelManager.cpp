/*
 * Answers two questions for a fight mode: which enemies stand on the board and what a win pays.
 * One switch for each sends the call to the source for that mode, be it a table, the ladder or
 * another manager, and these read class-wide state such as the ladder level, the chapter counter
 * and the chosen floor. That state must therefore be set before the call. Line-ups with a random
 * part are kept after the first draw, and resetData has to clear them before new ones can appear.
 */
#include "game/fight/lineups/FightLevelManager.h"

#include "engine/base/EnumNames.h"
#include "engine/base/Random.h"
#include "game/capos/collection/CapoManager.h"
#include "game/fight/FightManager.h"
#include "game/fight/lineups/FightLadder.h"
#include "game/fight/lineups/FightTables.h"
#include "game/fight/lineups/FloorFightValueController.h"
#include "game/fight/lineups/PrestigeFightValues.h"
#include "game/fightmodes/bullets/BulletManager.h"
#include "game/fightmodes/heist/HeistManager.h"
#include "game/foundation/Scripts.h"
#include "game/foundation/util/VexLogger.h"
#include "game/shop/ShopItemsManager.h"
#include "game/social/league/EventRankingController.h"
#include "game/story/StoryQuestManager.h"

#include <fmt/format.h>

namespace game {
namespace {

using enum FightReward::FightRewards;

// Starts at 1 because the first column is not read here.
enum ChapterColumn : std::size_t { BossHealth = 1, BossFirepower, NormalHealth, NormalFirepower, Bosses };

// Chapters 0 to 2, with one, three and five equal enemies. The round brackets matter: they mean a
// count and the enemy to repeat.
const std::array firstStoryFights{LineUp(1, {1900, 190}), LineUp(3, {2600, 220}), LineUp(5, {2700, 270})};

struct Raiders {
    int bosses;
    double bossFactor;
    double normalFactor;
};

/// By difficulty. Each gang has five times the base health in all.
constexpr std::array<Raiders, 3> raiders{{{0, 1, 1}, {1, 1.25, 0.9375}, {3, 1.07, 0.895}}};

struct LegendarySafes {
    int firstChapter;
    int lastChapter;
    double amount;
};

/// The chapters that are not listed pay one rare safe.
constexpr LegendarySafes chapterSafes[] = {
    {7, 7, 1},   {10, 10, 1}, {13, 13, 1}, {15, 23, 1},  {26, 29, 2},  {30, 34, 3},
    {35, 39, 4}, {40, 44, 5}, {45, 49, 7}, {50, 59, 10}, {60, 64, 15}, {65, std::numeric_limits<int>::max(), 20},
};
constexpr int firstChapterWithLegendaryLadderSafe = 15;

FightReward chapterReward(int chapter) {
    // Chapter 36 lies in 35 to 39 and pays four safes of the better kind, while 24 lies in no
    // range and falls through to the single GoldenSafe. The ranges do not overlap, so their order
    // does not affect the result.
    for (const auto& [firstChapter, lastChapter, amount] : chapterSafes) {
        if (chapter >= firstChapter && chapter <= lastChapter) return {amount, MysteriousSafe};
    }
    return {1, GoldenSafe};
}

} // namespace

// Switches the mode as well as the floor. GetEnemyCaposOnFloor reads what is stored here, so this
// has to come before the line-up is asked for.
void FightLevelManager::SetFloorFightData(Location location, int floorNumber, FloorFightData::FloorFightType type) {
    _floorFightData = {location, floorNumber, type};
    currentFightMode = FightModes::FloorFight;
}

void FightLevelManager::resetData() {
    // The stored ladder line-up does not remember its stage. Without this call after a change of
    // level, the player would meet the old stage's enemies again.
    generatedEnemiesForFunFights.clear();
    generatedEnemiesForAttack.clear();
}

LineUp FightLevelManager::GetEnemyCapos(FightModes mode) {
    switch (mode) {
    case FightModes::StoryFight: return GetEnemyCaposInStory();
    case FightModes::FunFight: return GetEnemyCaposForFunFight();
    case FightModes::Attack: return GetEnemyCaposInAttack();
    case FightModes::Territory:
        return PrestigeFightValues::getEnemyCaposForSceneAndPrestige(FightManager::sceneId,
                                                                     FightManager::prestigeNumber);
    case FightModes::Heist: return GetEnemyCaposInHeist();
    case FightModes::Event: return GetEnemyCaposInEvent();
    case FightModes::FloorFight: return GetEnemyCaposOnFloor();
    default: return {};
    }
}

LineUp FightLevelManager::GetEnemyCaposInStory() {
    return GetEnemyCaposOfChapter(StoryQuestManager::chapterCounter);
}

LineUp FightLevelManager::GetEnemyCaposOfChapter(int chapter) {
    const auto builtIn = static_cast<int>(firstStoryFights.size());
    // Negative chapters read as the first.
    if (chapter < builtIn) return firstStoryFights.at(static_cast<std::size_t>(std::max(chapter, 0)));

    // The table begins where the built-in fights end, so chapter 3 is row 0.
    const engine::CsvRow& row = FightTables::row("ChapterFightsExport", chapter - builtIn);
    const int bosses = row.integer(Bosses);
    // Anything but one or two counts as three. A chapter from the table thus has at least one
    // boss, as fullLineUp would place none for a count it does not know.
    return fullLineUp(bosses == 1 || bosses == 2 ? bosses : 3,
                      {row.number(BossHealth), row.number(BossFirepower), true},
                      {row.number(NormalHealth), row.number(NormalFirepower)});
}

std::vector<LineUp> FightLevelManager::GetStoryFightEnemyCapoList() {
    std::vector<LineUp> chapters;
    chapters.reserve(TotalAmountOfChapterFight);
    for (int chapter = 0; chapter < TotalAmountOfChapterFight; ++chapter)
        chapters.push_back(GetEnemyCaposOfChapter(chapter));
    return chapters;
}

LineUp FightLevelManager::GetEnemyCaposForFunFight() {
    // A reference to the stored list, so the assignments below are what a retry gets back.
    LineUp& enemies = generatedEnemiesForFunFights;
    if (!enemies.empty()) return enemies;

    RecentlyPlayedFightModes = FightModes::FunFight;
    enemies = FightLadder::lineUpOf(level);
    // Only table stages without a boss are made uneven. Their five enemies start out equal, which
    // is what lets the spread keep the total; built-in stages keep their exact numbers.
    if (level > FightLadder::builtInStages && !isLevelBossLevel(level)) enemies = FightLadder::spread(enemies);
    return enemies;
}

LineUp FightLevelManager::GetEnemyCaposOnFloor() {
    const FloorFightData& floor = _floorFightData;
    LineUp enemies = FloorFightValueController::GetEnemyCaposForFloor(floor.floorNumber, floor.location);
    // Reads the first enemy, so a floor's line-up must not be empty.
    VexLogger::Info(fmt::format("Load capos with {} {}_floorFightData.floorNumber,{}_floorFightData.location,{}",
                                enemies.front().hp, enemies.front().firePower, floor.floorNumber,
                                engine::enumName(floor.location)));
    return enemies;
}

LineUp FightLevelManager::GetEnemyCaposInHeist() {
    return HeistManager::getHeistCapoList();
}

LineUp FightLevelManager::GetEnemyCaposInEvent() {
    return EventRankingController::GetCurrentFight();
}

LineUp FightLevelManager::GetEnemyCaposInAttack() {
    // The difficulty is rolled only along with a new gang, so asking again cannot change it.
    if (generatedEnemiesForAttack.empty())
        generatedEnemiesForAttack = GetAttackFightEnemiesAtChapter(RoleForDifficulty());
    // The cut is made on each call and the full gang stays stored, so a capo gained between two
    // tries brings one more enemy of the same gang. With two capos only the first two slots
    // appear, and a medium raid then shows no boss, since he stands in the third. A player with no
    // capos still meets one enemy.
    const int count = std::clamp(CapoManager::totalAmountOfOwnedCapos, 1, CapoField::perSide);
    return {generatedEnemiesForAttack.begin(), generatedEnemiesForAttack.begin() + count};
}

LineUp FightLevelManager::GetAttackFightEnemiesAtChapter(AttackFigthDifficulty difficulty) {
    const auto index = static_cast<std::size_t>(difficulty);
    // The chapter picks the row and the difficulty the column, shifted by one because column 0
    // holds no difficulty: Easy reads column 1, Hard column 3.
    const double health =
        FightTables::row("AttackAndDefendFights", StoryQuestManager::chapterCounter).number(index + 1);
    const Raiders& gang = raiders.at(index);
    // For a base of 1000, a hard raid has three bosses of 1070 and two others of 895, and a medium
    // one a boss of 1250 and four others of 937.5. Both come to 5000. Firepower is a tenth of each
    // health.
    return fullLineUp(gang.bosses, EnemyCapo::ofHealth(gang.bossFactor * health, true),
                      EnemyCapo::ofHealth(gang.normalFactor * health));
}

FightLevelManager::AttackFigthDifficulty FightLevelManager::RoleForDifficulty() {
    // Half of the rolls are easy, about three in ten medium and two in ten hard.
    const int perMille = engine::random().range(1, 1001);
    if (perMille <= 500) return AttackFigthDifficulty::Easy;
    return perMille <= 800 ? AttackFigthDifficulty::Medium : AttackFigthDifficulty::Hard;
}

void FightLevelManager::setUpAllFakeEnemies(int totalAmount) {
    // The firepower is given as 0 by hand, since ofHealth would make it 10. The mode None keeps
    // these enemies apart from those of a real fight.
    scripts<FightManager>().placeEnemies(LineUp(static_cast<std::size_t>(totalAmount), {100, 0}), FightModes::None);
}

void FightLevelManager::PrintStoryfihts() {
    std::string health;
    std::string firepower;
    for (const LineUp& enemies : GetStoryFightEnemyCapoList()) {
        // Health is logged enemy by enemy, one line per chapter, but firepower only as the
        // chapter's sum.
        for (const EnemyCapo& enemy : enemies)
            health += fmt::format("{},", enemy.hp);
        health += '\n';
        firepower += fmt::format("{}\n", totalFirepower(enemies));
    }
    VexLogger::Info(health);
    VexLogger::Info(firepower);
}

bool FightLevelManager::isLevelBossLevel(int stage) {
    return FightLadder::hasBoss(stage);
}

// Modes without a case, such as Attack, Territory and FloorFight, get an empty list here.
FightRewardList FightLevelManager::getFightRewards(FightModes mode) {
    switch (mode) {
    case FightModes::StoryFight: return {chapterReward(StoryQuestManager::chapterCounter)};
    case FightModes::FunFight: return GetFightRewardsForFunfightLevel(level);
    case FightModes::Heist: return {{static_cast<double>(HeistManager::getHeistReward()), HeistPoints}};
    case FightModes::Event: return {{1, EventPoints}, {1, SeasonPoints}};
    default: return {};
    }
}

FightRewardList FightLevelManager::GetFightRewardsForFunfightLevel(int stage) {
    const FightReward production{BulletManager::GetBulletProductionForLevel(level), OfflineProduction};
    // An early safe brings the third capo, whom the next stage calls for.
    if (stage == 2) return {{1, GoldenSafe}, production};

    FightRewardList rewards{{getFightBulletRewards(), Bullets}, production};
    // Stages 9, 14, 19 and so on add a safe. Stage 4 fits the pattern too but is left out, so
    // after the one from stage 2 the next comes at 9.
    if (stage != 4 && isLevelBeforeBossLevel(stage)) {
        // The kind depends on the story's progress, not on the stage.
        const bool legendary = StoryQuestManager::chapterCounter >= firstChapterWithLegendaryLadderSafe;
        rewards.push_back({1, legendary ? MysteriousSafe : GoldenSafe});
    }
    return rewards;
}

double FightLevelManager::getFightBulletRewards() {
    // Level 6 pays 10 bullets, or 20 while the doubling is on.
    return FightLadder::bulletsOf(level) * (ShopItemsManager::doubleBullets ? 2 : 1);
}

} // namespace game
