#pragma once

#include "engine/base/Record.h"
#include "game/foundation/util/IdleNumber.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace game {

/// One permanent bonus that a clan has bought in its shop, at a level from 1 to 20.
struct VezazReward {
    /// The shop lists its items in this order.
    enum class VezazRewardType {
        BlockadeTimeReduction,
        BulletProductionIncrease,
        BulletOfflineTime,
        IdleCashIncreaseNY,
        IdleCashIncreaseCH,
        IdleCashIncreaseHW,
        IdleCashIncreaseLW,
        IdleCashIncreaseMI,
    };
    static constexpr int kindCount = 8;
    static constexpr int highestLevel = 20;

    /// By level from 1: the common factor and the larger one.
    static const std::array<float, highestLevel> bonusBase10InLevel;
    static const std::array<float, highestLevel> bonusBase25InLevel;

    static VezazRewardType getVezazReward(int index) { return static_cast<VezazRewardType>(index); }
    /// 0 below level 1; levels above the last count as the last.
    static float GetBonusValueInPercent(const VezazReward& vezazReward, int level);
    /// Empty, with an error line, for a kind the game does not know.
    static std::string GetVezazRewardDescription(VezazRewardType vezazRewardType);
    /// The clan coins that level of that kind costs.
    static IdleNumber priceOf(VezazRewardType kind, int level);
    /// The factor of a level, from 1 to 20; a level outside them counts as the nearest.
    static float factorAt(const std::array<float, highestLevel>& table, int level);

    /// The server's time of the purchase; 0 for an offer.
    int timeBought = 0;
    VezazRewardType vezazRewardType = VezazRewardType::BlockadeTimeReduction;
    /// Of the level being offered; 0 for what a reply lists.
    IdleNumber priceInPoints;
    int level = 1;

    SAVED_FIELDS(timeBought, vezazRewardType, priceInPoints, level)
};

/// The last reward of that kind in the list, if any: where a list holds two, the later one counts.
std::optional<VezazReward> lastOfKind(const std::vector<VezazReward>& rewards, VezazReward::VezazRewardType kind);

} // namespace game
