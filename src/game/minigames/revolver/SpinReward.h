#pragma once

#include <array>
#include <string>

namespace game {

enum class RevolverSpinSpinRewards { PowerUp, InstantBullet, InstantCash, Chest, DeathBullet, Safe, CardPack };

enum class RewardClass { Easy, Medium, Hard, SuperHard, Death };

/// What one chamber of the cylinder holds, and its share of the draw.
class SpinReward {
public:
    /// The value each chamber climbs to in rounds 1 to 6: seconds for the instant rewards, a rarity step for chest,
    /// safe and card pack, the factor of the power-up.
    using Ladder = std::array<int, 6>;
    static constexpr Ladder instantCashFactors{3600, 14400, 43200, 86400, 259200, 518400};
    static constexpr Ladder instantBulletFactors{1800, 3600, 14400, 43200, 86400, 259200};
    static constexpr Ladder chestFactors{0, 1, 2, 3, 3, 3};
    static constexpr Ladder cardPackFactors{0, 1, 2, 3, 3, 3};
    static constexpr Ladder fourthBoostFactors{10, 50, 100, 500, 1000, 2000};

    SpinReward(RevolverSpinSpinRewards kind, RewardClass rewardClass, int rewardFactor, float probability,
               int indexInChamber)
        : _revolverSpinSpinRewards(kind), rewardClass(rewardClass), rewardFactor(rewardFactor),
          probability(probability), indexInChamber(indexInChamber) {}

    double getFactor() const { return rewardFactor; }
    float getRewardProbability() const { return probability; }
    int getIndexInChamber() const { return indexInChamber; }
    RevolverSpinSpinRewards getRewardType() const { return _revolverSpinSpinRewards; }
    RewardClass getRewardClass() const { return rewardClass; }
    bool isDeathBullet() const { return _revolverSpinSpinRewards == RevolverSpinSpinRewards::DeathBullet; }

    /// Takes the value of round `ladderIndex + 1` from the ladder of that chamber.
    void setRewardFactor(int chamber, int ladderIndex);

    /// The short label on the cylinder: "30m", "4h", "x10".
    static std::string getBonusText(const SpinReward& reward);
    /// How the analytics name a win: "Safe2".
    std::string analyticsName() const;

private:
    RevolverSpinSpinRewards _revolverSpinSpinRewards;
    RewardClass rewardClass;
    int rewardFactor;
    float probability;
    int indexInChamber;
};

} // namespace game
