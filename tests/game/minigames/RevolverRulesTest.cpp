/*
 * Checks the revolver's rules without its screen, by calling SpinController directly. A spin is
 * paid for, added and started; each round then draws a number from 0 to 1000, finds the chamber
 * that owns it, puts a death bullet in the won chamber's place and moves on, until cashOut pays
 * the wins or a death bullet ends the spin. The random generator is shared, so a seed must be set
 * right before the draw it decides.
 */
#include "engine/base/Random.h"
#include "game/fightmodes/bullets/InstantBulletsManager.h"
#include "game/foundation/Foundation.h"
#include "game/gear/chests/ChestManager.h"
#include "game/idle/boosts/BoostManager.h"
#include "game/idle/boosts/InstantCashManager.h"
#include "game/minigames/revolver/SpinController.h"
#include "game/shop/ShopItemsManager.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>
#include <map>

namespace game {
namespace {

using Kind = RevolverSpinSpinRewards;

class RevolverRules : public support::GameTest {
protected:
    // Money is topped up only when it falls short, so a balance set by the test counts: 1000 less
    // 150 leaves 850. The payment handed to startSpinning is what a cash-out before the first shot
    // gives back.
    static void buyWithBossMoney(int price) {
        if (GameManager::getBossMoney() < price) GameManager::setBossMoney(price);
        GameManager::removeBossMoney(price, BossMoneyPurchase::RevolverSpin, false);
        SpinController::addNewSpins(1);
        SpinController::startSpinning(SpinPayment::withBossMoney(price));
    }

    /// Plays a round as the screen does, with a seed under which the draw hits that kind.
    static void winRound(Kind kind) {
        // Tries the seeds from 1 upwards until one fits. The loop has no upper limit, so the kind
        // must still be in the cylinder; for a chamber already won it would not end.
        for (int seed = 1;; ++seed) {
            engine::random().seed(seed);
            const auto& cylinder = SpinController::getActiveRevolverSpin().getRewardsInRevolver();
            if (SpinController::winnerOfDraw(cylinder, engine::random().range(0, 1001))->getRewardType() != kind)
                continue;
            // The trial has used up a number, so the same seed is set again and the real spin
            // draws what the trial drew.
            engine::random().seed(seed);
            const SpinReward won = SpinController::getRewardFromSpinning();
            SpinController::removeRewardFromRevolverCylinder(won);
            SpinController::setSpinToNextState();
            return;
        }
    }

    // Counts the winner of every number that range(0, 1001) can give, its upper end being
    // excluded. A kind that no number hits has no entry, and at() throws for it.
    static std::map<Kind, int> outcomes(const std::vector<SpinReward>& cylinder) {
        std::map<Kind, int> counts;
        for (int drawn = 0; drawn <= 1000; ++drawn)
            ++counts[SpinController::winnerOfDraw(cylinder, drawn)->getRewardType()];
        return counts;
    }
};

TEST_F(RevolverRules, TheFirstRoundSharesTheThousandAndOneNumbersByTheChambersShares) {
    const RevolverSpin spin;
    const auto counts = outcomes(spin.getRewardsInRevolver());
    // The first chamber, with a share of 0.30, takes 0 to 300 with both ends, hence 301. The
    // others take 300 + 150 + 150 + 90 + 10 = 700, which makes 1001.
    EXPECT_EQ(counts.at(Kind::InstantBullet), 301);
    EXPECT_EQ(counts.at(Kind::InstantCash), 300);
    EXPECT_EQ(counts.at(Kind::Chest), 150);
    EXPECT_EQ(counts.at(Kind::Safe), 150);
    EXPECT_EQ(counts.at(Kind::CardPack), 90);
    EXPECT_EQ(counts.at(Kind::PowerUp), 10);
    EXPECT_EQ(SpinController::winnerOfDraw(spin.getRewardsInRevolver(), 0)->getRewardType(), Kind::InstantBullet);
    EXPECT_EQ(SpinController::winnerOfDraw(spin.getRewardsInRevolver(), 1000)->getRewardType(), Kind::PowerUp);
}

TEST_F(RevolverRules, SeededDrawsComeUpAsOftenAsTheSharesSay) {
    SpinController::availableSpins = 1;
    SpinController::startSpinning();
    engine::random().seed(7);
    std::map<Kind, int> counts;
    constexpr int draws = 20000;
    // No win is removed and no round advances, so all 20000 draws fall on the first round's
    // cylinder. The fixed seed makes the counts the same on each run.
    for (int draw = 0; draw < draws; ++draw) {
        ++counts[SpinController::getRewardFromSpinning().getRewardType()];
    }
    EXPECT_NEAR(counts[Kind::InstantBullet] / double(draws), 0.30, 0.015);
    EXPECT_NEAR(counts[Kind::InstantCash] / double(draws), 0.30, 0.015);
    EXPECT_NEAR(counts[Kind::Chest] / double(draws), 0.15, 0.01);
    EXPECT_NEAR(counts[Kind::Safe] / double(draws), 0.15, 0.01);
    EXPECT_NEAR(counts[Kind::CardPack] / double(draws), 0.09, 0.008);
    EXPECT_NEAR(counts[Kind::PowerUp] / double(draws), 0.01, 0.003);
}

TEST_F(RevolverRules, AWonChamberTakesADeathBulletWithItsShareAndTheRestClimb) {
    buyWithBossMoney(300);
    winRound(Kind::Chest);

    const auto& cylinder = SpinController::getActiveRevolverSpin().getRewardsInRevolver();
    ASSERT_EQ(cylinder.size(), 6u);
    EXPECT_EQ(cylinder.back().getRewardType(), Kind::DeathBullet);
    // The death bullet stands last in the list but keeps the won chamber's index and its share of
    // 0.15, so the last 150 numbers, 851 to 1000, are its own.
    EXPECT_EQ(cylinder.back().getIndexInChamber(), 2);
    EXPECT_NEAR(cylinder.back().getRewardProbability(), 0.15f, 1e-6);
    EXPECT_EQ(outcomes(cylinder).at(Kind::DeathBullet), 150);
    EXPECT_EQ(SpinController::winnerOfDraw(cylinder, 851)->getRewardType(), Kind::DeathBullet);
    EXPECT_EQ(SpinController::getRewardForBulletAtIndex(0).getFactor(), 14400);
    EXPECT_EQ(SpinController::getRewardForBulletAtIndex(4).getFactor(), 1);
    EXPECT_EQ(SpinController::getRewardForBulletAtIndex(5).getFactor(), 50);
    EXPECT_EQ(SpinController::currentSpinState(), 2);
}

TEST_F(RevolverRules, SixWinsFillTheCylinderWithDeathAndTheSeventhShotLoses) {
    buyWithBossMoney(300);
    for (const Kind kind :
         {Kind::PowerUp, Kind::CardPack, Kind::Safe, Kind::Chest, Kind::InstantCash, Kind::InstantBullet})
        winRound(kind);

    const auto& cylinder = SpinController::getActiveRevolverSpin().getRewardsInRevolver();
    EXPECT_THAT(outcomes(cylinder), testing::ElementsAre(testing::Pair(Kind::DeathBullet, 1001)));
    // Death holds all 1001 numbers by now, so this shot needs no seed. The draw itself ends the
    // spin, with no cashOut after it.
    EXPECT_TRUE(SpinController::getRewardFromSpinning().isDeathBullet());
    EXPECT_FALSE(SpinController::spinIsRunning());
    EXPECT_EQ(SpinController::availableSpins, 0);
}

TEST_F(RevolverRules, CashingOutGrantsEachWinAtTheValueOfItsRound) {
    buyWithBossMoney(300);
    winRound(Kind::InstantBullet); // round 1: 30 minutes
    winRound(Kind::Safe);          // round 2: two rare safes
    winRound(Kind::CardPack);      // round 3: an epic pack
    winRound(Kind::PowerUp);       // round 4: 500 times for five minutes
    // Read before the cash-out, which pays the wins. The safe must bring the two of its own round,
    // although the spin has reached round 5 by then.
    const int rareSafes = ShopItemsManager::getSafeAmount(SafeRarityTypes::RareSafe);

    SpinController::cashOut();

    EXPECT_FALSE(SpinController::spinIsRunning());
    EXPECT_EQ(ShopItemsManager::getSafeAmount(SafeRarityTypes::RareSafe), rareSafes + 2);
    EXPECT_EQ(ShopItemsManager::epicCardPacks, 1);
    ASSERT_EQ(InstantBulletsManager::availableItemsList.size(), 1u);
    EXPECT_EQ(InstantBulletsManager::availableItemsList[0].name, "30m Instant Bullets");
    const auto& boosts = BoostManager::getInstance().availableBoostsList;
    ASSERT_EQ(boosts.size(), 1u);
    EXPECT_EQ(boosts[0].name, "5m500x");
    EXPECT_EQ(boosts[0].factor, 500);
    EXPECT_EQ(boosts[0].durationInSeconds, 300);
}

TEST_F(RevolverRules, CashingOutBeforeTheFirstShotGivesBackOnlyWhatTheSpinCost) {
    GameManager::setBossMoney(1000);
    buyWithBossMoney(150);
    SpinController::cashOut();
    // 850 were left and the 150 paid come back; a refund at another price, such as 300, would show
    // as 1150.
    EXPECT_EQ(GameManager::getBossMoney(), 1000);

    ShopItemsManager::revolverTickets = 1;
    // The ticket is taken by hand, since the helper above pays in boss money. It must come back as
    // a ticket and leave the money alone.
    ShopItemsManager::removeTicket(1);
    SpinController::addNewSpins(1);
    SpinController::startSpinning(SpinPayment::withTicket());
    SpinController::cashOut();
    EXPECT_EQ(ShopItemsManager::revolverTickets, 1);
    EXPECT_EQ(GameManager::getBossMoney(), 1000);
    EXPECT_EQ(SpinController::availableSpins, 0);

    // A spin that a restart cut off is played again for free, and cashing it out at once keeps it for later.
    SpinController::availableSpins = 1;
    SpinController::startSpinning();
    SpinController::cashOut();
    EXPECT_EQ(GameManager::getBossMoney(), 1000);
    EXPECT_EQ(SpinController::availableSpins, 1);
    EXPECT_FALSE(SpinController::spinIsRunning());
}

TEST_F(RevolverRules, ABoughtSpinOutlivesARestart) {
    open("MapScene");
    SpinController::addNewSpins(1);
    SaveLoadManager::saveGameAndScene();
    restart();
    open("MapScene");
    EXPECT_EQ(SpinController::availableSpins, 1);
}

TEST_F(RevolverRules, ShortLabelsOfTheCylinder) {
    EXPECT_EQ(SpinReward::getBonusText({Kind::InstantBullet, RewardClass::Easy, 1800, 0.3f, 1}), "30m");
    EXPECT_EQ(SpinReward::getBonusText({Kind::InstantBullet, RewardClass::Easy, 14400, 0.3f, 1}), "4h");
    EXPECT_EQ(SpinReward::getBonusText({Kind::InstantCash, RewardClass::Easy, 3600, 0.3f, 0}), "1h");
    EXPECT_EQ(SpinReward::getBonusText({Kind::InstantCash, RewardClass::Easy, 259200, 0.3f, 0}), "3d");
    // A chest reads 1 although its factor is 2, while a boost shows its factor. Times are turned
    // from seconds into the larger unit: 259200 / 86400 = 3 days.
    EXPECT_EQ(SpinReward::getBonusText({Kind::Chest, RewardClass::Medium, 2, 0.15f, 2}), "1");
    EXPECT_EQ(SpinReward::getBonusText({Kind::PowerUp, RewardClass::SuperHard, 10, 0.01f, 5}), "x10");
}

} // namespace
} // namespace game
