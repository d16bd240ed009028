/*
 * Sets up the cylinder of a new spin and keeps account of it as rewards are won and taken out.
 * Entries are found by their chamber number, not by their place in the list, because the list
 * order decides the ranges of the draw.
 */
#include "game/minigames/revolver/RevolverSpin.h"

#include "game/foundation/util/VexLogger.h"

#include <algorithm>
#include <fmt/format.h>

namespace game {

void RevolverSpin::createFirstRevolverSpinRewards() {
    using enum RevolverSpinSpinRewards;
    // The instant bullets come first, and so own the one number of the draw that is left over.
    addRewardsInRevolver({InstantBullet, RewardClass::Easy, SpinReward::instantBulletFactors[0], 0.30f, 1});
    // The six shares add up to one: 0.30 + 0.30 + 0.15 + 0.15 + 0.09 + 0.01. The last argument is
    // the chamber, and it must fit the ladder that SpinReward picks for that chamber, or the value
    // would jump to another scale in round 2.
    addRewardsInRevolver({InstantCash, RewardClass::Easy, SpinReward::instantCashFactors[0], 0.30f, 0});
    addRewardsInRevolver({Chest, RewardClass::Medium, SpinReward::chestFactors[0], 0.15f, 2});
    addRewardsInRevolver({Safe, RewardClass::Medium, SpinReward::cardPackFactors[0], 0.15f, 3});
    addRewardsInRevolver({CardPack, RewardClass::Hard, SpinReward::cardPackFactors[0], 0.09f, 4});
    addRewardsInRevolver({PowerUp, RewardClass::SuperHard, SpinReward::fourthBoostFactors[0], 0.01f, 5});
}

void RevolverSpin::addNewEarnedReward(int round, const SpinReward& reward) {
    currentlyEarnedRewards.set(round, reward);
    earnedRewardsToSave.push_back({round, reward.analyticsName()});
}

void RevolverSpin::removeRewardFromRevolverCylinder(const SpinReward& reward) {
    const auto found = std::ranges::find_if(rewardsInRevolver, [&](const SpinReward& entry) {
        // The type is compared too, since a death bullet later takes over the chamber of a won
        // reward. Removing that reward a second time then finds nothing and leaves the bullet in
        // place.
        return entry.getIndexInChamber() == reward.getIndexInChamber() &&
               entry.getRewardType() == reward.getRewardType();
    });
    if (found != rewardsInRevolver.end()) rewardsInRevolver.erase(found);
}

const SpinReward& RevolverSpin::getRewardAtIndex(int chamber) const {
    const auto found = std::ranges::find_if(
        rewardsInRevolver, [&](const SpinReward& entry) { return entry.getIndexInChamber() == chamber; });
    if (found != rewardsInRevolver.end()) return *found;
    VexLogger::Error(fmt::format("Didnt found SpinReward wtih index = {}", chamber));
    // This needs at least one entry in the cylinder. The returned reference points into the list
    // and holds only until entries are added or removed.
    return rewardsInRevolver.front();
}

} // namespace game
