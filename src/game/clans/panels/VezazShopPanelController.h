#pragma once

#include "engine/graphics/Sprite.h"
#include "game/clans/model/VezazReward.h"
#include "game/foundation/panels/PanelControllerBase.h"

namespace engine {
class Text;
}

namespace game {

/// The clan's shop: one item for each kind of bonus, with its level, price and bonus. The boss and the under-boss
/// buy the next level with the clan's coins.
class VezazShopPanelController : public PanelControllerBase {
public:
    static void describe(engine::Binding<VezazShopPanelController>& bind);

    void startRequestingRewards();
    void InitPanelComponents();
    void openVezazStorePanel();
    void SetShopContentAndReloadIcon(bool isReloadIconActive);
    void InitCongratulationsPanel();
    void openNotEnoughCoinsPanel();
    void closeCongratPanel() { congratulationsPanel->setActive(false); }

    static IdleNumber GetCostForRewardType(int rewardType);
    static IdleNumber GetCostForLevel(int rewardType, int level) {
        return VezazReward::priceOf(VezazReward::getVezazReward(rewardType), level);
    }
    static std::string GetRewardName(int vezazRewardType);

private:
    void update() override;
    void showBalances();
    void fillItemPanels();
    void FillItemPanel(engine::Object& panel, VezazReward reward, int index, bool bought);
    void OnBuyButtonClicked(const VezazReward& reward, int index, bool bought);
    void OnItemPurchasePanelClicked(const VezazReward& reward, int indexOfItem, bool bought);
    void OnConfirmBuyButtonClicked(const VezazReward& reward, bool bought);

    std::vector<engine::Ref<engine::Object>> vezazRewardItems;
    std::vector<engine::Sprite> rewardSprites;
    engine::Ref<engine::Object> reloadGameobject;
    engine::Ref<engine::Object> shopContent;
    engine::Ref<engine::Object> notEnoughClanCoinsPanel;
    engine::Ref<engine::Text> ClanCoinsText;
    engine::Ref<engine::Text> BossMoneyText;
    engine::Ref<engine::Object> confirmPanel;
    engine::Ref<engine::Object> congratulationsPanel;
    VezazReward rewardTypeTriengToBuy;
    bool isWaitingForRequest = false;
};

/// How many clan coins the screen's event earns the player's clan; hidden outside a clan.
class VezazClanCoinPanelController : public engine::Component {
public:
    enum class Panel { LevelScene, PrestigeScene, QuestScene, UnlockLocation };

    static void describe(engine::Binding<VezazClanCoinPanelController>& bind);

    int getCoinAmount() const;

private:
    void start() override;

    Panel panel = Panel::LevelScene;
};

} // namespace game
