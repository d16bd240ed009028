/*
 * Carries a spin from its start to its end, on static state shared by all callers. After
 * startSpinning, each round draws with getRewardFromSpinning, takes the won reward out with
 * removeRewardFromRevolverCylinder and then calls setSpinToNextState, which relies on that chamber
 * being empty. A death bullet or cashOut ends the spin. The ended spin can still be read until the
 * next one replaces it.
 */
#include "game/minigames/revolver/SpinController.h"

#include "engine/base/Numbers.h"
#include "engine/base/Random.h"
#include "game/foundation/online/analytics/EventTrackingBase.h"
#include "game/foundation/saves/GameSaveData.h"
#include "game/foundation/saves/SaveHooks.h"
#include "game/foundation/saves/SaveLoadManager.h"
#include "game/foundation/state/GameManager.h"
#include "game/foundation/util/VexLogger.h"
#include "game/minigames/revolver/SpinRewardController.h"
#include "game/shop/ShopItemsManager.h"

#include <algorithm>

namespace game {
namespace {

constexpr int chambers = 6;
constexpr int drawOutcomes = 1001;

const AddSaveHooks saveHooks({
    .writeGameSave = [](GameSaveData& save) { save.spinsAvailable = SpinController::availableSpins; },
    .readGameSave = [](const GameSaveData& save) { SpinController::availableSpins = save.spinsAvailable; },
});

/// The last number of the draw that this share covers, counting on from `first`.
int borderEnd(float share, int first) {
    // The shares are floats, and that of a death bullet comes from repeated subtraction, so the
    // thousandths are rounded instead of cut off.
    const int width = engine::roundToInt(engine::roundEven(share * 1000.0f));
    // In a new cylinder, 0.30 counted from 0 ends at 300 and covers 301 numbers; the next 0.30
    // counts from 301 and ends at 600, covering 300. The last share then ends exactly at 1000.
    return first == 0 ? width : width + first - 1;
}

int freeChamber(const std::vector<SpinReward>& cylinder) {
    std::vector<int> free;
    for (int chamber = 0; chamber < chambers; ++chamber) {
        const bool taken = std::ranges::any_of(
            cylinder, [&](const SpinReward& entry) { return entry.getIndexInChamber() == chamber; });
        if (!taken) free.push_back(chamber);
    }
    // One free chamber is expected: the one whose reward was just taken out. Otherwise the error
    // is logged and play goes on with the lowest free chamber, or with 0 if none is free.
    if (free.size() != 1) VexLogger::Error("Found incorrect number of possible Indexes for revolver reward index!");
    return free.empty() ? 0 : free.front();
}

} // namespace

RevolverSpin& SpinController::spin() {
    if (!currentlyActiveSpin) currentlyActiveSpin.emplace();
    return *currentlyActiveSpin;
}

const RevolverSpin& SpinController::getActiveRevolverSpin() {
    return spin();
}

int SpinController::currentSpinState() {
    return currentlyInSpinMode ? spin().getCurrentSpinState() : 1;
}

void SpinController::startSpinning(SpinPayment paidWith) {
    // The spin is not counted off here but in endSpinMode, so one that is cut off stays in the
    // count.
    if (availableSpins < 1) return;
    currentlyActiveSpin.emplace();
    currentlyInSpinMode = true;
    payment = paidWith;
}

const SpinReward* SpinController::winnerOfDraw(const std::vector<SpinReward>& cylinder, int drawn) {
    int first = 0;
    for (const SpinReward& entry : cylinder) {
        const int last = borderEnd(entry.getRewardProbability(), first);
        if (drawn >= first && drawn <= last) return &entry;
        first = last + 1;
    }
    // Reached when the cylinder is empty or its shares do not stretch as far as `drawn`.
    return nullptr;
}

SpinReward SpinController::getRewardFromSpinning() {
    RevolverSpin& running = spin();
    const SpinReward* found = winnerOfDraw(running.getRewardsInRevolver(), engine::random().range(0, drawOutcomes));
    if (!found) {
        VexLogger::Error("Didn't found reward while spinning!");
        return {RevolverSpinSpinRewards::PowerUp, RewardClass::Easy, 2, 0.3f, 0};
    }

    // A copy, because `found` points into the cylinder, whose entries move when the winner is
    // taken out.
    const SpinReward winner = *found;
    if (winner.isDeathBullet())
        endSpinMode(false);
    else
        running.addNewEarnedReward(running.getCurrentSpinState(), winner);
    previouslyUsedBulletIndex = winner.getIndexInChamber();
    return winner;
}

void SpinController::removeRewardFromRevolverCylinder(const SpinReward& reward) {
    spin().removeRewardFromRevolverCylinder(reward);
}

void SpinController::setSpinToNextState() {
    RevolverSpin& running = spin();
    running.setSpinToNextState();

    std::vector<SpinReward>& cylinder = running.getRewardsInRevolver();
    // What is missing from 1 is the share of the reward just won, as earlier death bullets are
    // still in the list and are subtracted too. If the safe is won in round 1, 0.85 remains, so
    // the bullet gets 0.15 and chamber 3.
    float share = 1.0f;
    for (const SpinReward& entry : cylinder)
        share -= entry.getRewardProbability();
    cylinder.emplace_back(RevolverSpinSpinRewards::DeathBullet, RewardClass::Death, 0, share, freeChamber(cylinder));

    for (SpinReward& entry : cylinder) {
        // The round has already moved on, so on entering round 2 the index is 1 and the cash in
        // chamber 0 climbs from 3600 to 14400.
        if (!entry.isDeathBullet()) entry.setRewardFactor(entry.getIndexInChamber(), running.getCurrentSpinState() - 1);
    }
}

void SpinController::endSpinMode(bool endWithSuccess) {
    const RevolverSpin& ended = spin();
    const int shots = ended.getCurrentSpinState();
    // After a win the state already stands at the next, unplayed round: two wins and a cash-out
    // leave it at 3, reported as 2. A lost spin still stands at the round that ended it, which
    // counts as played.
    EventTrackingBase::startRevolverSpinEventRequest({.roundsPlayed = endWithSuccess ? shots - 1 : shots,
                                                      .rewardEarned = endWithSuccess,
                                                      .rewardsEarnedForRounds = ended.getEarnedRewardsToSave()});
    // Counted off before the save below, so that the saved count no longer includes this spin.
    availableSpins -= 1;
    currentlyInSpinMode = false;
    SaveLoadManager::saveGameAndScene();
}

void SpinController::cashOut() {
    // endSpinMode clears this flag, so a second cash-out grants nothing.
    if (!currentlyInSpinMode) return;
    // What the spins won, with the spin that they used up.
    const SaveBatch batch;

    const RevolverSpin& ended = spin();
    if (!ended.getCurrentlyEarnedRewards().empty()) {
        SpinRewardController::transformSpinRewardsIntoCorrectRewards(ended);
        endSpinMode(true);
        return;
    }

    // Nothing won yet: the player gets back what this spin cost. A spin played again after a restart was paid for
    // in an earlier visit, so it stays for the next one.
    switch (payment.kind) {
    case SpinPayment::Kind::BossMoney: GameManager::addBossMoney(payment.bossMoney); break;
    case SpinPayment::Kind::Ticket:
        ShopItemsManager::addRevolverTickets(1);
        ShopItemsManager::SaveShopItemsToJSON();
        break;
    // Leaves without endSpinMode, so the spin is neither reported nor counted off.
    case SpinPayment::Kind::Resumed: currentlyInSpinMode = false; return;
    }
    // A refunded spin is counted off as well, or the player would keep both the price and the
    // spin. It is reported with 0 rounds.
    endSpinMode(true);
}

RevolverSpinSpinRewards SpinController::getRewardTypeForBulletAtIndex(int chamber) {
    return getRewardForBulletAtIndex(chamber).getRewardType();
}

const SpinReward& SpinController::getRewardForBulletAtIndex(int chamber) {
    return spin().getRewardAtIndex(chamber);
}

} // namespace game
