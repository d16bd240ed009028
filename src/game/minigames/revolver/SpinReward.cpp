/*
 * Looks up what a reward is worth in a given round and turns rewards into text. The value is a
 * bare number whose meaning depends on the kind of reward, so getBonusText chooses the unit by
 * kind.
 */
#include "game/minigames/revolver/SpinReward.h"

#include "engine/base/EnumNames.h"

#include <fmt/format.h>

namespace game {
namespace {

constexpr int hour = 3600;
constexpr int day = 24 * hour;

// The place in the array is the chamber number, so the order must follow the chambers dealt out in
// RevolverSpin: cash in 0, bullets in 1, and so on up to the power-up in 5.
const SpinReward::Ladder* ladderOfChamber(int chamber) {
    // The card pack climbs through the rarities as the chest and the safe do.
    static constexpr std::array ladders{&SpinReward::instantCashFactors, &SpinReward::instantBulletFactors,
                                        &SpinReward::chestFactors,       &SpinReward::cardPackFactors,
                                        &SpinReward::cardPackFactors,    &SpinReward::fourthBoostFactors};
    if (chamber < 0 || chamber >= static_cast<int>(ladders.size())) return nullptr;
    return ladders[chamber];
}

} // namespace

void SpinReward::setRewardFactor(int chamber, int ladderIndex) {
    const Ladder* ladder = ladderOfChamber(chamber);
    // An unknown chamber or a round past the sixth leaves the value as it was.
    if (!ladder || ladderIndex < 0 || ladderIndex >= static_cast<int>(ladder->size())) return;
    rewardFactor = (*ladder)[ladderIndex];
}

std::string SpinReward::getBonusText(const SpinReward& reward) {
    const int value = reward.rewardFactor;
    switch (reward._revolverSpinSpinRewards) {
    case RevolverSpinSpinRewards::InstantBullet:
        // Whole division drops any remainder: 1800 gives "30m", 14400 gives "4h" and 259200 gives
        // "3d".
        if (value < hour) return fmt::format("{}m", value / 60);
        if (value < day) return fmt::format("{}h", value / hour);
        return fmt::format("{}d", value / day);
    case RevolverSpinSpinRewards::InstantCash:
        // Cash needs no minutes, as its ladder starts at a full hour.
        if (value < day) return fmt::format("{}h", value / hour);
        return fmt::format("{}d", value / day);
    case RevolverSpinSpinRewards::Chest: return "1";
    default: return fmt::format("x{}", value);
    }
}

std::string SpinReward::analyticsName() const {
    std::string name(engine::enumName(_revolverSpinSpinRewards));
    // The classes count from 0, so Medium adds a 2. A death bullet gets no number.
    if (rewardClass != RewardClass::Death) name += std::to_string(static_cast<int>(rewardClass) + 1);
    return name;
}

} // namespace game
