/*
 * Turns the stage reached in a gallery game into a payout and leads the player through its
 * presentation. The progress panel fills its bar, and its next button opens the chest panel, which
 * marks the payout as owed and grants it five seconds later. Granting reads the shared level
 * stage, so stage and points are set back to zero only after it. The owed flag lets an earlier
 * grant take the place of the delayed one without paying twice.
 */
#include "game/minigames/gallery/Rewards.h"

#include "engine/animation/Animator.h"
#include "engine/base/Numbers.h"
#include "engine/base/Random.h"
#include "game/fightmodes/bullets/InstantBulletsManager.h"
#include "game/foundation/Foundation.h"
#include "game/gear/chests/ChestManager.h"
#include "game/idle/boosts/InstantCashManager.h"
#include "game/minigames/gallery/LevelManager.h"
#include "game/minigames/gallery/MiniGameManager.h"
#include "game/shop/ShopItemsManager.h"

namespace game {
namespace {

using Type = MiniGameReward::RewardType;

// One row per stage, with the stage as the index. The duration is the text shown to the player and
// the seconds are the same span as a number, so the two must be changed together: "10m" goes with
// 600.
struct StageReward {
    int bossMoney;
    std::string_view duration;
    float seconds;
};

constexpr std::array<StageReward, 12> stageRewards{{
    {5, "5m", 300},
    {10, "5m", 300},
    {25, "10m", 600},
    {35, "10m", 600},
    {50, "15m", 900},
    {60, "15m", 900},
    {75, "30m", 1800},
    {100, "30m", 1800},
    {150, "1h", 3600},
    {200, "1h", 3600},
    {250, "2h", 7200},
    {300, "2h", 7200},
}};

// Gives null for a stage outside 0 to 11, which lets callers choose their own fallback.
const StageReward* rewardOf(int stage) {
    if (stage < 0 || stage >= static_cast<int>(stageRewards.size())) return nullptr;
    return &stageRewards[static_cast<std::size_t>(stage)];
}

// Stages from this one on pick the second sprite and the legendary words; lower ones pick the
// first sprite and the rare words.
constexpr int firstStageWithLegendaryPicture = 9;
/// A stage below the legendary ones, at which a line shows the rare picture and words.
constexpr int rareLineStage = 1;

} // namespace

ENGINE_COMPONENT(MiniGameRewardManager);
ENGINE_COMPONENT(MiniGameAnimationPanelController);
ENGINE_COMPONENT(MiniGameRewardStoryPanelController);

// The amount depends on the stage alone. A stage outside the table pays 0, whereas the two item
// getters below throw for it.
int MiniGameReward::getBossMoneyRewards(int, int stage) {
    const StageReward* reward = rewardOf(stage);
    return reward ? reward->bossMoney : 0;
}

InstantCash MiniGameReward::getInstantCashRewards(int, int stage) {
    // A negative stage turns into a huge index in the cast, so at() throws for it just as for a
    // stage of 12 or more.
    const StageReward& reward = stageRewards.at(static_cast<std::size_t>(stage));
    return InstantCash(std::string(reward.duration), 1, reward.seconds);
}

InstantBullets MiniGameReward::getInstantBulletsRewards(int, int stage) {
    const StageReward& reward = stageRewards.at(static_cast<std::size_t>(stage));
    return {std::string(reward.duration), 1, reward.seconds};
}

void MiniGameRewardManager::describe(engine::Binding<MiniGameRewardManager>& bind) {
    ENGINE_BIND(rewardPrefab, congratulationsPanel, congratulationsPanelGrid, safeRewards, cardPackRewards, bossMoney,
                instantCashRewardSprite, InstantBulletRewardSprite, closeCongratulationsPanel);
}

// Can be called repeatedly: the grant clears the flag, so a second call does nothing until a
// payout is marked as owed again.
void MiniGameRewardManager::payOwed() {
    if (owed) getStoryMiniGameRewards();
}

void MiniGameRewardManager::getStoryMiniGameRewards() {
    // Lives until the method returns, so it spans the grants, the save and the opening of the
    // panel.
    const SaveBatch batch;
    // Cleared before anything is granted, which also settles the debt when this method is called
    // directly.
    owed = false;
    // Keeps the stage within the bounds that the table lookups below rely on, since two of them
    // throw outside the table.
    const int stage = std::clamp(MiniGameManager::levelStage, 0, LevelManager::lastPlayedStage);
    constexpr int mode = 1;
    _miniGameRewards.clear();

    GameManager::addBossMoney(MiniGameReward::getBossMoneyRewards(mode, stage));
    InstantCashManager::getInstance().addItemToList(MiniGameReward::getInstantCashRewards(mode, stage));
    InstantBulletsManager::addItemToList(MiniGameReward::getInstantBulletsRewards(mode, stage));
    for (const Type type : {Type::BossMoney, Type::InstantBullets, Type::InstantCash})
        _miniGameRewards.emplace_back(stage, type);

    // Extras on top of the three rewards that any stage pays. Stage 10, for example, adds two
    // legendary safes and a rare card pack; stages 0 to 6 add nothing.
    switch (stage) {
    case 7: ShopItemsManager::addSafe(SafeRarityTypes::RareSafe, 1); break;
    case 8:
        ShopItemsManager::commonCardPacks += 1;
        ChestManager::addCommonChest();
        break;
    case 9:
        ShopItemsManager::addSafe(SafeRarityTypes::LegendarySafe, 1);
        ShopItemsManager::commonCardPacks += 1;
        break;
    case 10:
        ShopItemsManager::addSafe(SafeRarityTypes::LegendarySafe, 2);
        ShopItemsManager::rareCardPacks += 1;
        break;
    case 11:
        ShopItemsManager::addSafe(SafeRarityTypes::LegendarySafe, 1);
        ShopItemsManager::rareCardPacks += 1;
        break;
    default: break;
    }
    // The safe's and the card pack's lines show the rare picture and words; only the legendary safes of the last
    // stages stand at the stage reached, so that they show as legendary. Stage 8's safe line stands for its common
    // chest, which has no line of its own.
    if (stage >= 7) {
        // A line tells its rarity through the stage stored in it, not through the safe itself.
        // Stage 7 stores 1 and shows as rare, while stage 10 stores 10 and shows as legendary. The
        // number of safes is not part of the line, so two safes still make one line.
        const int safeLine = stage >= firstStageWithLegendaryPicture ? stage : rareLineStage;
        _miniGameRewards.emplace_back(safeLine, Type::Safe);
    }
    if (stage >= 8) _miniGameRewards.emplace_back(rareLineStage, Type::CardPack);
    // Comes after the last change to safes and card packs, so the save includes them.
    ShopItemsManager::saveWithGame();
    initCongratulationsPanel(_miniGameRewards, mode);
}

// Lines are added to whatever the grid holds, and closeCongratulationsPanel is what empties it
// between payouts.
void MiniGameRewardManager::initCongratulationsPanel(const std::vector<MiniGameReward>& rewards, int mode) {
    congratulationsPanel->parent()->setActive(true);
    congratulationsPanel->setActive(true);
    for (const MiniGameReward& reward : rewards) {
        engine::Object& line = engine::instantiate(rewardPrefab, congratulationsPanelGrid);
        line.get<engine::Image>("RewardImage").setSprite(getSpriteForReward(reward._stage, reward._rewardType, mode));
        line.get<engine::Text>("RewardText").setText(getTextForReward(reward._stage, reward._rewardType, mode));
    }
    playSound("reward");
}

engine::Sprite MiniGameRewardManager::getSpriteForReward(int stage, Type type, int) const {
    // Index into the safe and card pack sprites. Both lists are read with at(), so a missing
    // sprite throws.
    const std::size_t rarity = stage < firstStageWithLegendaryPicture ? 0 : 1;
    switch (type) {
    case Type::Safe: return safeRewards.at(rarity);
    case Type::CardPack: return cardPackRewards.at(rarity);
    case Type::BossMoney: return bossMoney;
    case Type::InstantCash: return instantCashRewardSprite;
    case Type::InstantBullets: return InstantBulletRewardSprite;
    // Reward types without a line of their own, such as Ticket or PowerUp, end here.
    default: throw std::out_of_range("rewardType");
    }
}

// Safes and card packs are worded by rarity, the others by the amount in their table row: stage 2
// gives "25" or "10m" followed by the localized name. A stage outside the table falls back to a
// plain "Reward".
std::string MiniGameRewardManager::getTextForReward(int stage, Type type, int) {
    const StageReward* reward = rewardOf(stage);
    switch (type) {
    case Type::Safe:
    case Type::CardPack: return localize(stage < firstStageWithLegendaryPicture ? "702" : "703");
    case Type::BossMoney: return reward ? fmt::format("{} {}", reward->bossMoney, localize("BossMoney")) : "Reward";
    case Type::InstantCash: return reward ? fmt::format("{} {}", reward->duration, localize("997")) : "Reward";
    case Type::InstantBullets: return reward ? fmt::format("{} {}", reward->duration, localize("1658")) : "Reward";
    default: throw std::out_of_range("rewardType");
    }
}

// Hides the parent and leaves the panel itself active; opening sets both active again.
void MiniGameRewardManager::closeCongratulationsPanel() {
    congratulationsPanelGrid->destroyChildren();
    congratulationsPanel->parent()->setActive(false);
}

void MiniGameAnimationPanelController::describe(engine::Binding<MiniGameAnimationPanelController>& bind) {
    ENGINE_BIND(progressBarAnimator, progressBar, rewardStoryPanel, fillSpeed, onNextButtonClicked);
}

void MiniGameAnimationPanelController::openRewardAnimationPanel() {
    object().setActive(true);
}

void MiniGameAnimationPanelController::onEnable() {
    // Stages count from 0, hence the plus one: stage 8 fills 9/12, or 0.75, and stage 11 fills the
    // whole bar. The floor of 0.2 keeps a little progress visible for the first stages.
    targetProgress = std::max(static_cast<float>(MiniGameManager::levelStage + 1) / 12.0f, 0.2f);
    progressBar->setFillAmount(0);
    for (const auto& [index, label] : {std::pair{0, "Level 1"}, {1, "Level 5"}, {2, "Level 10"}})
        progressBar->object().parent()->child("Rewardds").child(index).get<engine::Text>("ScoreText").setText(label);
}

void MiniGameAnimationPanelController::update() {
    float fill = progressBar->fillAmount();
    // The step below is capped at the target, so the bar lands exactly on it and later frames stop
    // here.
    if (fill >= targetProgress) return;
    fill = std::min(fill + fillSpeed * engine::clock().deltaTime(), targetProgress);
    progressBar->setFillAmount(fill);
    // The flags are set as the bar passes each mark. With a target of 0.75 the first two are set
    // and the third is not; at the default speed that takes 2.5 seconds.
    if (fill > 0.2f) progressBarAnimator->setBool("01RewardOpen", true);
    if (fill > 0.5f) progressBarAnimator->setBool("02RewardOpen", true);
    if (fill > 0.99f) progressBarAnimator->setBool("03RewardOpen", true);
}

void MiniGameAnimationPanelController::onNextButtonClicked() {
    rewardStoryPanel->setActive(true);
    object().setActive(false);
}

void MiniGameRewardStoryPanelController::describe(engine::Binding<MiniGameRewardStoryPanelController>& bind) {
    ENGINE_BIND(_miniGameRewardManager, chestAnimator, closeObj);
}

void MiniGameRewardStoryPanelController::onEnable() {
    const int stage = MiniGameManager::levelStage;
    // Stages 0 to 4 open the wooden chest, 5 to 9 the luxurious one and 10 upwards the military
    // one. The name is the prefix of both animator flags, so stage 7 sets "LuxuriousIntro" and
    // "LuxuriousOpen".
    const std::string_view chest = stage < 5 ? "Wooden" : stage < 10 ? "Luxurious" : "Military";
    chestAnimator->setBool(fmt::format("{}Intro", chest), true);
    chestAnimator->setBool(fmt::format("{}Open", chest), true);
    // Marked before the wait begins, so that payOwed can grant the payout at any time during those
    // seconds.
    _miniGameRewardManager->setPayoutOwed();
    runUntilDestroyed(payAfterTheChest());
}

engine::Routine MiniGameRewardStoryPanelController::payAfterTheChest() {
    co_await engine::seconds(5);
    _miniGameRewardManager->payOwed();
    // The payout takes its amounts from levelStage, so clearing it any earlier would pay stage 0.
    // The reset happens even if the payout was already granted during the wait.
    MiniGameManager::levelStage = 0;
    MiniGameManager::points = 0;
}

} // namespace game
