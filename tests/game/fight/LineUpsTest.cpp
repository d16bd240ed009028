/*
 * Checks the figures behind fights by calling the line-up tables, the enemy catalogue, the reward
 * rules and the day check directly, without opening a fight scene. Part of the input is static
 * state, such as the current level, the chapter counter or the learned skills, so a test sets that
 * state first and calls afterwards. Line-ups are compared whole or by total health, which tells a
 * plain table entry from one changed by skills or by a draw.
 */
#include "game/capos/collection/CapoManager.h"
#include "game/fight/lineups/EnemyCatalogue.h"
#include "game/fight/lineups/FightLadder.h"
#include "game/fight/lineups/FloorFightValueController.h"
#include "game/fight/lineups/PrestigeFightValues.h"
#include "game/fight/results/RaidRetries.h"
#include "game/foundation/time/CalendarDays.h"
#include "game/progression/skills/SkillTreeCards.h"
#include "game/progression/skills/SkillTreeManager.h"
#include "game/shop/ShopItemsManager.h"
#include "game/story/StoryQuestManager.h"
#include "support/GameTest.h"

namespace game {
namespace {

using LineUps = support::GameTest;
using Levels = FightLevelManager;
using enum FightReward::FightRewards;

std::string bossesOf(const LineUp& enemies) {
    std::string marks;
    for (const EnemyCapo& enemy : enemies)
        marks += enemy.isBoss ? 'B' : '-';
    return marks;
}

TEST_F(LineUps, EveryTableGrowsAndAnswersPastItsEnd) {
    // Compares entries a stride apart with 1% of slack, so a dip between closer neighbours goes
    // unnoticed. For chapters, with 0, 70 and 3, the pairs run from 0 and 3 up to 67 and 70.
    const auto expectGrowth = [](int first, int last, int stride, auto lineUpOf) {
        for (int number = first; number + stride <= last; ++number)
            EXPECT_LE(totalHealth(lineUpOf(number)), totalHealth(lineUpOf(number + stride)) * 1.01) << number;
        // A number 1000 past the last, such as chapter 1070 or prestige 1005, must still give a
        // line-up, and one with more firepower than the first.
        EXPECT_GT(totalFirepower(lineUpOf(last + 1000)), totalFirepower(lineUpOf(first)));
    };
    expectGrowth(0, 70, 3, Levels::GetEnemyCaposOfChapter);
    expectGrowth(1, 2010, 5, FightLadder::lineUpOf);
    for (const Location city : cities) {
        expectGrowth(1, 30, 1,
                     [=](int floor) { return FloorFightValueController::GetEnemyCaposForFloor(floor, city); });
        for (const char letter : businessLetters)
            expectGrowth(
                0, 5, 1,
                std::bind_front(PrestigeFightValues::getEnemyCaposForSceneAndPrestige, businessId(letter, city)));
    }
}

TEST_F(LineUps, ThePrestigeSkillsWeakenOnlyTheGangsOfTerritories) {
    const auto territory = [] { return PrestigeFightValues::getEnemyCaposForSceneAndPrestige("B3", 2); };
    const auto floor = [] { return FloorFightValueController::GetEnemyCaposForFloor(7, Location::Location3); };
    const LineUp plain = territory();
    const LineUp floorGang = floor();

    SkillTreeManager::registerCards(SkillTreeCards::unlearned());
    SkillTreeManager::incrementLevel("01Card20");
    SkillTreeManager::incrementLevel("04Card20");
    // Both skills act on the same gang and their factors multiply: 1.2 and 1.5, say, would divide
    // health and firepower by 1.8.
    const double divisor = SkillTreeManager::getSkillFactor(SkillItemType::PrestigeFightingPower__19_50__33) *
                           SkillTreeManager::getSkillFactor(SkillItemType::PrestigeFightingPower__10__28);
    // With a divisor near 1 the comparisons below would hold even if the skills did nothing, so
    // the test stops here.
    ASSERT_GT(divisor, 1.1);

    const LineUp weakened = territory();
    ASSERT_EQ(weakened.size(), plain.size());
    for (std::size_t slot = 0; slot < plain.size(); ++slot) {
        EXPECT_NEAR(weakened[slot].hp, plain[slot].hp / divisor, 1e-6 * plain[slot].hp) << slot;
        EXPECT_NEAR(weakened[slot].firePower, plain[slot].firePower / divisor, 1e-6 * plain[slot].firePower) << slot;
        EXPECT_EQ(weakened[slot].isBoss, plain[slot].isBoss) << slot;
    }
    // Were the division written back to the table, this second request would come out divided
    // twice.
    EXPECT_EQ(territory(), weakened) << "the table itself stays as it was read";
    EXPECT_EQ(floor(), floorGang);
}

TEST_F(LineUps, FewerEnemiesMeetANewPlayer) {
    EXPECT_EQ(Levels::GetEnemyCaposInStory(), (LineUp{{1900, 190}}));
    EXPECT_EQ(FloorFightValueController::GetEnemyCaposForFloor(3, Location::Location1).size(), 3u);
    EXPECT_EQ(FloorFightValueController::GetEnemyCaposForFloor(3, Location::Location2).size(), 5u);
    EXPECT_EQ(bossesOf(Levels::GetAttackFightEnemiesAtChapter(Levels::AttackFigthDifficulty::Hard)), "B-B-B");

    CapoManager::totalAmountOfOwnedCapos = 3;
    const LineUp raiders = Levels::GetEnemyCaposInAttack();
    EXPECT_EQ(raiders.size(), 3u);
    // A gang drawn at random might match once by chance; ten equal answers show that a retry meets
    // the same raiders.
    for (int retry = 0; retry < 10; ++retry)
        EXPECT_EQ(Levels::GetEnemyCaposInAttack(), raiders);
}

TEST_F(LineUps, ALadderStageIsUnevenUnlessItHasABossAndStaysUntilReset) {
    Levels::level = 12;
    const LineUp drawn = Levels::GetEnemyCaposForFunFight();
    // Stage 12 has its health dealt out unevenly: the slots differ from the table while the total
    // stays within 3 of it.
    EXPECT_NE(drawn, FightLadder::lineUpOf(12));
    EXPECT_NEAR(totalHealth(drawn), totalHealth(FightLadder::lineUpOf(12)), 3);
    EXPECT_EQ(Levels::GetEnemyCaposForFunFight(), drawn);

    Levels::level = 15;
    // The draw kept so far belongs to stage 12, so it is dropped before stage 15 is asked for.
    Levels::resetData();
    EXPECT_EQ(Levels::GetEnemyCaposForFunFight(), FightLadder::lineUpOf(15));
    EXPECT_EQ(bossesOf(FightLadder::lineUpOf(15)), "--B--");
}

TEST_F(LineUps, ABossIsChosenByHisSlotAndTheMode) {
    for (const auto& [mode, keys] : {std::pair{FightModes::StoryFight, "Molotov Balzoni Stun "},
                                     {FightModes::Heist, "MolotovDrummel ShotgunCop StunCop "},
                                     {FightModes::Event, "MolotovCop ShotgunDrummel StunDrummel "}}) {
        std::string chosen;
        for (const int slot : {0, 2, 4})
            chosen += EnemyCatalogue::capoFor({1, 1, true}, slot, mode).assetName + " ";
        EXPECT_EQ(chosen, keys);
    }
}

TEST_F(LineUps, RewardsFollowChapterAndStage) {
    // Amount and kind do not rise together: chapter 7 gives one mysterious safe, chapter 25 a
    // golden one again, and chapter 30 three mysterious ones.
    for (const auto& [chapter, reward] : {std::pair{0, FightReward{1, GoldenSafe}},
                                          {7, {1, MysteriousSafe}},
                                          {25, {1, GoldenSafe}},
                                          {30, {3, MysteriousSafe}},
                                          {70, {20, MysteriousSafe}}}) {
        StoryQuestManager::chapterCounter = chapter;
        EXPECT_EQ(Levels::getFightRewards(FightModes::StoryFight), FightRewardList{reward});
    }
    EXPECT_EQ(Levels::GetFightRewardsForFunfightLevel(2).front(), (FightReward{1, GoldenSafe}));
    EXPECT_EQ(Levels::GetFightRewardsForFunfightLevel(4).size(), 2u);
    EXPECT_EQ(Levels::GetFightRewardsForFunfightLevel(9).back(), (FightReward{1, MysteriousSafe}));
    ShopItemsManager::doubleBullets = true;
    EXPECT_EQ(Levels::getFightRewards(FightModes::FunFight).front(), (FightReward{8, Bullets}));
}

TEST_F(LineUps, TheRetriesDayTurnsWithTheUtcDate) {
    using engine::DateTime;
    // At 23:30 on the 10th, midnight is only half an hour away and already counts as a new day,
    // while 22:30 on the same date does not.
    const std::int64_t stamp = DateTime(2026, 3, 10).addHours(23.5).ticks();
    EXPECT_FALSE(hasDayTurned(stamp, DateTime(2026, 3, 10).addHours(22.5), Calendar::Local));
    EXPECT_TRUE(hasDayTurned(stamp, DateTime(2026, 3, 11), Calendar::Local));
    EXPECT_TRUE(hasDayTurned(stamp, DateTime(2026, 2, 27), Calendar::Local));
    // Taken on the first of a month east of the date line, and looked at again the evening before, west of it.
    const std::int64_t firstOfTheMonth = DateTime(2026, 4, 1).addHours(0.5).ticks();
    EXPECT_FALSE(hasDayTurned(firstOfTheMonth, DateTime(2026, 3, 31).addHours(23), Calendar::Local));
    // From 00:30 on the 1st back to 23:00 on the 30th is 25.5 hours, still within the 26 hours
    // that separate the furthest time zones.
    EXPECT_FALSE(hasDayTurned(firstOfTheMonth, DateTime(2026, 3, 30).addHours(23), Calendar::Local));
    // UTC moves with no zone, so a UTC stamp from a later month was left by a clock that ran ahead, however near.
    EXPECT_TRUE(hasDayTurned(firstOfTheMonth, DateTime(2026, 3, 31).addHours(23), Calendar::Utc));
    // Going back within one UTC date is no turn, so a stamp later than the clock does not decide
    // it alone.
    EXPECT_FALSE(hasDayTurned(stamp, DateTime(2026, 3, 10).addHours(22.5), Calendar::Utc));
}

} // namespace
} // namespace game
