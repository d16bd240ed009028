/*
 * Looks up a clan bonus's percentage, description and price from its kind and level, and finds the
 * reward of one kind in a list. Levels count from 1 while the tables count from 0; factorAt makes
 * that shift for the percentage, and priceOf clamps the level the same way before it asks the
 * shared price rule.
 */
#include "game/clans/model/VezazReward.h"

#include "engine/base/EnumNames.h"
#include "engine/base/Numbers.h"
#include "game/foundation/text/ScriptTexts.h"
#include "game/foundation/util/VexLogger.h"
#include "wire/ClanRules.h"

#include <algorithm>

namespace game {

namespace {

using Kind = VezazReward::VezazRewardType;

// Indexed by the numeric value of VezazRewardType, so the order must follow the enum.
constexpr std::array<const char*, VezazReward::kindCount> descriptionKeys{"1235", "1769", "1836", "1237",
                                                                          "1238", "1239", "1240", "1870"};

} // namespace

const std::array<float, VezazReward::highestLevel> VezazReward::bonusBase10InLevel{
    1.01f, 1.02f, 1.03f, 1.05f, 1.07f, 1.1f,  1.125f, 1.15f, 1.175f, 1.2f,
    1.22f, 1.24f, 1.26f, 1.28f, 1.3f,  1.34f, 1.38f,  1.42f, 1.46f,  1.5f};

const std::array<float, VezazReward::highestLevel> VezazReward::bonusBase25InLevel{
    1.03f, 1.05f, 1.08f, 1.13f, 1.18f, 1.25f, 1.31f, 1.38f, 1.44f, 1.5f,
    1.55f, 1.6f,  1.65f, 1.7f,  1.75f, 1.85f, 1.95f, 2.05f, 2.15f, 2.25f};

float VezazReward::factorAt(const std::array<float, highestLevel>& table, int level) {
    return table.at(static_cast<std::size_t>(std::clamp(level, 1, highestLevel) - 1));
}

float VezazReward::GetBonusValueInPercent(const VezazReward& vezazReward, int level) {
    // factorAt would clamp level 0 up to 1, so without this return a level of 0 would give 1 or 3
    // percent.
    if (level < 1) return 0;
    const auto& table =
        vezazReward.vezazRewardType == Kind::BulletOfflineTime ? bonusBase25InLevel : bonusBase10InLevel;
    const float hundred = 100;
    // BulletOfflineTime at level 6 reads 1.25 and gives 25; the other kinds read 1.1 and give
    // about 10.
    return (factorAt(table, level) - 1) * hundred;
}

std::string VezazReward::GetVezazRewardDescription(VezazRewardType vezazRewardType) {
    const auto index = static_cast<std::size_t>(vezazRewardType);
    // getVezazReward casts any int; a negative one becomes a huge index here and is caught too.
    if (index >= descriptionKeys.size()) {
        VexLogger::Error("didnt found mafia reward description for mafiatype = " + engine::enumName(vezazRewardType));
        return "";
    }
    return ScriptTexts::Localize(descriptionKeys.at(index));
}

IdleNumber VezazReward::priceOf(VezazRewardType kind, int level) {
    return wire::clans::rewardPrice(static_cast<int>(kind), std::clamp(level, 1, highestLevel));
}

std::optional<VezazReward> lastOfKind(const std::vector<VezazReward>& rewards, VezazReward::VezazRewardType kind) {
    // Searching from the back makes the first hit the latest entry.
    const auto found = std::ranges::find(rewards.rbegin(), rewards.rend(), kind, &VezazReward::vezazRewardType);
    if (found == rewards.rend()) return std::nullopt;
    return *found;
}

} // namespace game
