/*
 * Checks the shooting gallery's rules by calling its classes directly, with no taps on the screen.
 * Much of what is tested lives in static members: the factor, the points and the round flag of
 * MiniGameManager, and the point total of GameManager. Tests write these first and then ask a rule
 * for its answer. The first test counts on a factor of 1 and a score of 0 at its start, and the
 * health test on a score of 0, without setting them.
 */
#include "engine/base/DateTime.h"
#include "engine/base/WallClock.h"
#include "game/foundation/Foundation.h"
#include "game/minigames/gallery/Entry.h"
#include "game/minigames/gallery/Health.h"
#include "game/minigames/gallery/Hud.h"
#include "game/minigames/gallery/LevelManager.h"
#include "game/minigames/gallery/MiniGameManager.h"
#include "game/minigames/gallery/PowerUps.h"
#include "game/minigames/gallery/Quests.h"
#include "game/minigames/gallery/Rewards.h"
#include "game/minigames/gallery/Weapons.h"
#include "support/GameTest.h"

namespace game {
namespace {

class GalleryRules : public support::GameTest {};

TEST_F(GalleryRules, TheMultiplierClimbsInSinglePrecisionAndAKillScoresItsTruncatedShare) {
    // A hit adds 0.1 to a factor that starts at 1, so 40 hits make 5 on paper. Summed in floats
    // the factor stays just below 5, so hit 41 still lifts it to about 5.1, and hit 42 must not
    // bring it to 5.2.
    for (int hit = 0; hit < 40; ++hit)
        MiniGameManager::upgradeFactor();
    EXPECT_LT(MiniGameManager::factor, 5.0f);
    MiniGameManager::upgradeFactor();
    EXPECT_GT(MiniGameManager::factor, 5.0f);
    MiniGameManager::upgradeFactor();
    EXPECT_LT(MiniGameManager::factor, 5.2f);

    // 1.25 has an exact float form, so 100 points score exactly 125. The later loss of 300 shows
    // that the score has no floor at zero: 125 - 300 = -175.
    MiniGameManager::factor = 1.25f;
    MiniGameManager::addPoints(100);
    EXPECT_EQ(MiniGameManager::points, 125);
    MiniGameManager::resetFactor();
    EXPECT_EQ(MiniGameManager::factor, 1.0f);
    MiniGameManager::removePoints(300);
    EXPECT_EQ(MiniGameManager::points, -175);
}

TEST_F(GalleryRules, StagesTheirThresholdsAndTheWeaponsUnlocks) {
    EXPECT_EQ(LevelManager::allLevels[0].pointsNeeded, 2500);
    EXPECT_EQ(LevelManager::allLevels[11].pointsNeeded, 155000);
    EXPECT_EQ(LevelManager::tutorialLevel.gangsterAmount, 1);

    // This total opens weapon 5 but neither 6 nor 7. Index 8 stays locked even at a trillion
    // points.
    GameManager::totalMiniGamePoints = 9999999;
    EXPECT_FALSE(ChooseWeaponPanelController::isLocked(0));
    EXPECT_FALSE(ChooseWeaponPanelController::isLocked(5));
    EXPECT_TRUE(ChooseWeaponPanelController::isLocked(6));
    EXPECT_TRUE(ChooseWeaponPanelController::isLocked(7));
    GameManager::totalMiniGamePoints = 1e12;
    EXPECT_TRUE(ChooseWeaponPanelController::isLocked(8));

    EXPECT_EQ(StoryStartMenuManager::weaponOfChapter(4), 0);
    EXPECT_EQ(StoryStartMenuManager::weaponOfChapter(8), 1);
    EXPECT_EQ(StoryStartMenuManager::weaponOfChapter(13), 2);
    EXPECT_EQ(StoryStartMenuManager::weaponOfChapter(14), 3);
}

TEST_F(GalleryRules, ThePayoutTextsFollowTheStage) {
    using Type = MiniGameReward::RewardType;
    struct Case {
        int stage;
        Type type;
        const char* text;
    };
    // Stages count from 0, so stage 2 is the third one. Stage 12 gets the bare word without an
    // amount, even for boss money.
    for (const auto& [stage, type, text] :
         {Case{2, Type::BossMoney, "25 Boss Money"}, Case{2, Type::InstantBullets, "10m Instant Bullets"},
          Case{11, Type::InstantCash, "2h Instant Cash"}, Case{8, Type::CardPack, "Rare reward"},
          Case{9, Type::Safe, "Legendary reward"}, Case{12, Type::BossMoney, "Reward"}}) {
        EXPECT_EQ(MiniGameRewardManager::getTextForReward(stage, type, 1), text) << stage;
    }
    EXPECT_EQ(MiniGameReward::getBossMoneyRewards(1, 7), 100);
    EXPECT_EQ(MiniGameReward::getInstantCashRewards(1, 11).durationInSeconds, 7200);
}

TEST_F(GalleryRules, QuestTasksReadAsTheirTypeAndRank) {
    const auto& stages = MiniGameQuestManager::getTaskListBasedOnTaskType(TaskType::FulfillStages);
    // Asserted, not just expected, because the next lines index into the list.
    ASSERT_EQ(stages.size(), 9u);
    EXPECT_EQ(MiniGameQuestPanelController::header(stages[1]), "Bronze-Stages");
    const auto& kills = MiniGameQuestManager::getTaskListBasedOnTaskType(TaskType::KillEnemies);
    EXPECT_EQ(MiniGameQuestPanelController::description(kills[0]), "Shoot 10 gangsters");
    EXPECT_EQ(kills[8].amount, 500);
    // Compares addresses: the special type must hand back the very same list as the kills, not an
    // equal copy, so the getter has to return a reference.
    EXPECT_EQ(&MiniGameQuestManager::getTaskListBasedOnTaskType(TaskType::SPECIAL_PLAY_MINIGAME), &kills);
}

TEST_F(GalleryRules, HealthWithArmourTheMedKitAndInvulnerability) {
    MiniGameManager::roundActive = true;
    HealthSystem health(3);
    health.setArmor(true);
    // Armour halves a hit: 3 - 5 * 0.5 = 0.5. One med kit then fills the health up to 3, and a
    // second one is refused because nothing is missing.
    for (int hit = 0; hit < 5; ++hit)
        health.LoseHP();
    EXPECT_EQ(health.CurrentHealth(), 0.5f);
    EXPECT_TRUE(health.HealHP());
    EXPECT_EQ(health.CurrentHealth(), 3);
    EXPECT_FALSE(health.HealHP());

    // Invulnerability and an inactive round are tried one at a time, so each must stop the hit by
    // itself. The score shows it too: five hits counted at 100 each make -500, and the two ignored
    // ones cost nothing.
    health.isCurrentlyUnkillable = true;
    health.LoseHP();
    EXPECT_EQ(health.CurrentHealth(), 3);
    MiniGameManager::roundActive = false;
    health.isCurrentlyUnkillable = false;
    health.LoseHP();
    EXPECT_EQ(health.CurrentHealth(), 3);
    EXPECT_EQ(MiniGameManager::points, -500);
}

TEST_F(GalleryRules, APowerUpsClockStandsStillOnlyWhileTheRoundIsPaused) {
    // A copy, so starting the effect here leaves the catalogue's own entry alone.
    SpecialEffect armour = SpecialEffect::catalogue().back();
    ASSERT_EQ(armour.effect, SpecialEffect::Effect::Armor);
    MiniGameManager::roundActive = true;
    armour.activateSpecialEffect();
    wait(2);
    armour.addTimeToAddOnCooldownDuringGamePause();
    EXPECT_NEAR(armour.getRemainingBoostTimeInSeconds(), 8, 0.1);

    // The clock is told of the pause at its start, at its end and once more after play resumes.
    // The pauses differ in length so that one counted twice, or left out, would show. Of the ten
    // seconds, 2 + 1 + 1 are played, which leaves 6.
    for (const double pause : {3.0, 2.0}) {
        MiniGameManager::roundActive = false;
        armour.addTimeToAddOnCooldownDuringGamePause();
        wait(pause);
        armour.addTimeToAddOnCooldownDuringGamePause();
        MiniGameManager::roundActive = true;
        armour.addTimeToAddOnCooldownDuringGamePause();
        wait(1);
    }
    // Two seconds played, two pauses of 3 and 2 seconds, then one more second each time.
    EXPECT_NEAR(armour.getRemainingBoostTimeInSeconds(), 6, 0.2);
}

TEST_F(GalleryRules, TheFieldFitsTallAndBroadScreens) {
    // The blend is 0 at a width to height ratio of about 0.46 and 1 at 0.75, and narrower screens
    // are held at 0. Between them it runs evenly: (0.6 - 0.4615) / (0.75 - 0.4615) is about 0.48.
    EXPECT_EQ(MiniGameCamera::screenShapeBlend(1080.0f / 2340), 0);
    EXPECT_EQ(MiniGameCamera::screenShapeBlend(0.4f), 0);
    EXPECT_EQ(MiniGameCamera::screenShapeBlend(0.75f), 1);
    EXPECT_NEAR(MiniGameCamera::screenShapeBlend(0.6f), 0.478f, 0.01f);
}

TEST_F(GalleryRules, AClockSetBackGivesNoFreeStart) {
    platform::preferences().setString("FreeMiniGame",
                                      std::to_string(engine::WallClock::localNow().addDays(30).ticks()));
    // Asking for the remaining time also rewrites a stored start that lies in the future, which is
    // why the preference is read back only after this call.
    EXPECT_NEAR(MiniGameStartPanelController::secondsUntilFreeStart(), 86400, 1);
    // The day counts from when the clock was seen set back, not from the day it had shown.
    const auto stored = engine::parseInt64(platform::preferences().getString("FreeMiniGame"));
    EXPECT_LE(stored.value_or(0), engine::WallClock::localNow().ticks());
    // Two days back is more than the one day of waiting, so the remainder is negative, which means
    // a free start is due.
    platform::preferences().setString("FreeMiniGame",
                                      std::to_string(engine::WallClock::localNow().addDays(-2).ticks()));
    EXPECT_LT(MiniGameStartPanelController::secondsUntilFreeStart(), 0);
}

} // namespace
} // namespace game
