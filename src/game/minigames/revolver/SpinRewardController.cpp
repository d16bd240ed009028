/*
 * Pays out the rewards that a revolver spin has earned and then saves the shop items. Each reward
 * passes through grant, which picks a helper by reward type. The factor means something different
 * for each: a multiplier for power-ups, seconds for instant bullets and cash, a step for chests,
 * safes and card packs. Only power-ups take their duration from the reward class.
 */
#include "game/minigames/revolver/SpinRewardController.h"

#include "engine/base/Numbers.h"
#include "game/fightmodes/bullets/InstantBulletsManager.h"
#include "game/gear/chests/ChestManager.h"
#include "game/idle/boosts/BoostManager.h"
#include "game/idle/boosts/InstantCashManager.h"
#include "game/shop/ShopItemsManager.h"

#include <fmt/format.h>

namespace game {
namespace {

constexpr int hour = 3600;
constexpr int day = 24 * hour;

void grantPowerUp(const SpinReward& reward) {
    const std::string name = SpinRewardController::getBoostDurationStringBasedOnRewardClass(reward) +
                             engine::numberText(reward.getFactor()) + "x";
    // A Medium reward with factor 2 becomes a boost of 1800 seconds that doubles. The name carries
    // the factor as it is, the boost gets it rounded.
    const float seconds = static_cast<float>(SpinRewardController::getBoostDurationBasedOnRewardClass(reward));
    BoostManager::getInstance().addBoostToList(BoostInfo(name, 1, engine::roundToInt(reward.getFactor()), seconds));
}

void grantInstantBullets(double seconds) {
    // Below a day the name counts minutes, so 1800 seconds are 30; from exactly 86400 on it counts
    // days.
    const std::string name = seconds < day ? engine::numberText(seconds / 60) + "m Instant Bullets"
                                           : engine::numberText(seconds / day) + "d Instant Bullets";
    InstantBulletsManager::addItemToList({name, 1, static_cast<float>(seconds)});
}

void grantInstantCash(double seconds) {
    // Hours are the smaller unit here: 7200 seconds are named as 2, 172800 as 2 days.
    const std::string name = seconds < day ? engine::numberText(seconds / hour) + "h Instant Cash"
                                           : engine::numberText(seconds / day) + "d Instant Cash";
    InstantCashManager::getInstance().addItemToList(InstantCash(name, 1, static_cast<float>(seconds)));
}

void grantChest(int step) {
    switch (step) {
    case 1: ChestManager::addRareChest(); break;
    case 2: ChestManager::addEpicChest(); break;
    case 3: ChestManager::addLegendaryChest(); break;
    default: ChestManager::addCommonChest(); break;
    }
}

void grantSafes(int step) {
    // The prize climbs first by number, then by rarity: one rare safe, two rare, one legendary,
    // two legendary. A step outside 1 to 3 falls back to the lowest prize, as it does for chests
    // and card packs.
    switch (step) {
    case 1: ShopItemsManager::addSafe(SafeRarityTypes::RareSafe, 2); break;
    case 2: ShopItemsManager::addSafe(SafeRarityTypes::LegendarySafe, 1); break;
    case 3: ShopItemsManager::addSafe(SafeRarityTypes::LegendarySafe, 2); break;
    default: ShopItemsManager::addSafe(SafeRarityTypes::RareSafe, 1); break;
    }
}

void grantCardPack(int step) {
    switch (step) {
    case 1: ++ShopItemsManager::rareCardPacks; break;
    case 2: ++ShopItemsManager::epicCardPacks; break;
    case 3: ++ShopItemsManager::legendaryCardPacks; break;
    default: ++ShopItemsManager::commonCardPacks; break;
    }
}

void grant(const SpinReward& reward) {
    // Only the three stepped kinds use this; the instant kinds need the unrounded seconds.
    const int step = engine::roundToInt(reward.getFactor());
    switch (reward.getRewardType()) {
    case RevolverSpinSpinRewards::PowerUp: grantPowerUp(reward); break;
    case RevolverSpinSpinRewards::InstantBullet: grantInstantBullets(reward.getFactor()); break;
    case RevolverSpinSpinRewards::InstantCash: grantInstantCash(reward.getFactor()); break;
    case RevolverSpinSpinRewards::Chest: grantChest(step); break;
    case RevolverSpinSpinRewards::Safe: grantSafes(step); break;
    case RevolverSpinSpinRewards::CardPack: grantCardPack(step); break;
    case RevolverSpinSpinRewards::DeathBullet: break;
    }
}

} // namespace

void SpinRewardController::transformSpinRewardsIntoCorrectRewards(const RevolverSpin& spin) {
    // Nothing here marks a reward as paid, so calling this twice for the same earnings grants them
    // twice.
    for (const auto& [round, reward] : spin.getCurrentlyEarnedRewards())
        grant(reward);
    ShopItemsManager::SaveShopItemsToJSON();
}

// Must agree class by class with the text below, since the boost's name is built from the one and
// its running time from the other.
int SpinRewardController::getBoostDurationBasedOnRewardClass(const SpinReward& reward) {
    switch (reward.getRewardClass()) {
    case RewardClass::Medium: return 1800;
    case RewardClass::Hard: return 600;
    case RewardClass::SuperHard: return 300;
    default: return hour;
    }
}

std::string SpinRewardController::getBoostDurationStringBasedOnRewardClass(const SpinReward& reward) {
    switch (reward.getRewardClass()) {
    case RewardClass::Medium: return "30m";
    case RewardClass::Hard: return "10m";
    case RewardClass::SuperHard: return "5m";
    default: return "1h";
    }
}

} // namespace game
