/*
 * Works out what a task pays and pays it. Cash and bullets take their sum from the same function
 * that callers can use to show it, while safes are counted straight from the task. These payments
 * go to a manager and start a flight of icons if its target is found; a special reward only opens
 * a further scene.
 */
#include "game/story/panel/QuestRewards.h"

#include "engine/base/Numbers.h"
#include "game/capos/safes/SafeRarityTypes.h"
#include "game/fightmodes/bullets/BulletManager.h"
#include "game/foundation/Foundation.h"
#include "game/idle/IdleManager.h"
#include "game/shop/ShopItemsManager.h"
#include "game/story/QuestReport.h"
#include "game/story/StoryQuestManager.h"
#include "game/ui/bars/TopNavBarController.h"
#include "game/ui/rewards/AnimateRewardsScript.h"

namespace game {

namespace {

using enum QuestTask::QuestRewardType;

constexpr int iconsInFlight = 10;
constexpr float safeFlightSeconds = 2;

/// The first chapter pays plain sums, and so does a business that earns nothing by itself yet.
IdleNumber getCashAmountForQuest(double seconds) {
    // The amount is then the sum itself: 600 pays 600.
    if (StoryQuestManager::chapterCounter == 0) return seconds;

    const auto hub = IdleManager::current();
    const double rate = hub ? hub->calculateIdleCashWithoutBoosts().getValue() : 0;
    // At a rate of 50, an amount of 600 pays 30000. Without a current business the rate is 0, and
    // the fallback pays 600 instead of nothing.
    return rate != 0 ? rate * seconds : seconds;
}

void getCashFromQuest(IdleNumber cash, const engine::Object& origin) {
    GameManager::addCashMoney(cash);
    // The cash is already credited here, so a scene without the bar loses only the animation.
    if (const auto bar = engine::findAny<TopNavBarController>()) bar->CashRewards->AnimateReward(iconsInFlight, origin);
}

void getBulletsFromQuest(double bullets, const engine::Object& origin) {
    if (const auto bar = engine::findAny<TopNavBarController>())
        bar->BulletsRewards->AnimateReward(iconsInFlight, origin);

    // Adding the bullets reports them once more. The goals in bullets reckon with that.
    QuestReport::bulletsEarned(bullets);
    // The doubling is not part of rewardAmountOf or of the report above: a reward of 50 reports 50
    // there and adds 100 here.
    BulletManager::AddBullets(ShopItemsManager::doubleBullets ? 2 * bullets : bullets);
}

void getSafeFromQuest(const QuestTask& task, const engine::Object& origin) {
    const auto rarity = task.rewardType == GoldenSafe ? SafeRarityTypes::RareSafe : SafeRarityTypes::LegendarySafe;
    ShopItemsManager::addSafe(rarity, engine::toInt(task.amount));
    ShopItemsManager::SaveShopItemsToJSON();
    if (const auto button = engine::findComponent<AnimateRewardsScript>("FightSystemButton"))
        button->SpawnSafeFlyer(static_cast<int>(rarity), origin, safeFlightSeconds);
}

} // namespace

IdleNumber rewardAmountOf(const QuestTask& task) {
    switch (task.rewardType) {
    case Cash: return getCashAmountForQuest(task.amount);
    case Bullets: return StoryQuestManager::getBulletReward();
    case SpecialReward: return 1;
    default: return task.amount;
    }
}

// Nothing here remembers that a task was paid. Each call pays again, so the caller has to see to
// it that a task is collected once.
void collectReward(const QuestTask& task, const engine::Object& origin) {
    playSound("reward");
    switch (task.rewardType) {
    case Cash: getCashFromQuest(rewardAmountOf(task), origin); break;
    case Bullets: getBulletsFromQuest(rewardAmountOf(task), origin); break;
    case GoldenSafe:
    case MysteriousSafe: getSafeFromQuest(task, origin); break;
    case SpecialReward: SceneChangeManager::LoadSceneAdditive("SpecialTaskRewardScene"); break;
    }
}

} // namespace game
