#pragma once

#include "engine/core/Component.h"
#include "engine/graphics/Sprite.h"
#include "game/fightmodes/bullets/InstantBullets.h"
#include "game/idle/boosts/InstantCash.h"

namespace engine {
class Animator;
class Image;
} // namespace engine

namespace game {

/// One line of a gallery payout.
class MiniGameReward {
public:
    enum class RewardType {
        Chest,
        Safe,
        BossMoney,
        InstantCash,
        PowerUp,
        InstantBullets,
        Ticket,
        BlockadeBasher,
        CardPack
    };

    MiniGameReward(int stage, RewardType type) : _stage(stage), _rewardType(type) {}

    /// The game asks for mode 1 and the stages 0 to 11.
    static int getBossMoneyRewards(int mode, int stage);
    static InstantCash getInstantCashRewards(int mode, int stage);
    static InstantBullets getInstantBulletsRewards(int mode, int stage);

    int _stage;
    RewardType _rewardType;
};

/// Pays a finished game by the stage it reached, and shows what it paid.
class MiniGameRewardManager : public engine::Component {
public:
    static void describe(engine::Binding<MiniGameRewardManager>& bind);

    void getStoryMiniGameRewards();
    void initCongratulationsPanel(const std::vector<MiniGameReward>& rewards, int mode);
    engine::Sprite getSpriteForReward(int stage, MiniGameReward::RewardType type, int mode) const;
    static std::string getTextForReward(int stage, MiniGameReward::RewardType type, int mode);
    void closeCongratulationsPanel();
    /// The chest has opened: its payout is owed until it is granted.
    void setPayoutOwed() { owed = true; }
    /// Grants a payout that is still owed, for a player who leaves before the chest is done.
    void payOwed();

private:
    std::string rewardPrefab = "minigames/gallery/RewardLine";
    engine::Ref<engine::Object> congratulationsPanel;
    engine::Ref<engine::Object> congratulationsPanelGrid;
    std::vector<engine::Sprite> safeRewards;
    std::vector<engine::Sprite> cardPackRewards;
    engine::Sprite bossMoney;
    engine::Sprite instantCashRewardSprite;
    engine::Sprite InstantBulletRewardSprite;
    std::vector<MiniGameReward> _miniGameRewards;
    bool owed = false;
};

/// The bar that fills up to the stage reached before the chest opens.
class MiniGameAnimationPanelController : public engine::Component {
public:
    static void describe(engine::Binding<MiniGameAnimationPanelController>& bind);

    void openRewardAnimationPanel();
    void onNextButtonClicked();

private:
    void onEnable() override;
    void update() override;

    engine::Ref<engine::Animator> progressBarAnimator;
    engine::Ref<engine::Image> progressBar;
    engine::Ref<engine::Object> rewardStoryPanel;
    float targetProgress = 0.2f;
    float fillSpeed = 0.3f;
};

/// The chest that opens by the stage reached, and hands out the payout.
class MiniGameRewardStoryPanelController : public engine::Component {
public:
    static void describe(engine::Binding<MiniGameRewardStoryPanelController>& bind);

    void closeObj() { object().setActive(false); }

private:
    void onEnable() override;
    engine::Routine payAfterTheChest();

    engine::Ref<MiniGameRewardManager> _miniGameRewardManager;
    engine::Ref<engine::Animator> chestAnimator;
};

} // namespace game
