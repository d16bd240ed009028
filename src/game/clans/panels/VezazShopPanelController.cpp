/*
 * Lists a clan's bonuses with their level and next price, and sells the next level for clan coins.
 * Opening the shop starts a request, which update polls until it can fill the items. A tap leads
 * from the local balance check through the confirmation to the purchase request, whose callbacks
 * bring the congratulation, the lack of coins or a plain return to the list. An item's position in
 * vezazRewardItems doubles as its sprite index and its reward kind, so these must keep one order.
 * A separate component at the end labels a panel with its coin amount.
 */
#include "game/clans/panels/VezazShopPanelController.h"

#include "engine/base/Numbers.h"
#include "game/clans/coins/ClanCoins.h"
#include "game/clans/model/VezazController.h"
#include "game/clans/requests/VezazRequests.h"
#include "game/foundation/Foundation.h"
#include "game/ui/widgets/PriceButton.h"

#include <fmt/format.h>

namespace game {

namespace {

using Kind = VezazReward::VezazRewardType;
using Role = VezazMember::Role;

/// "+2.5%": rounded to two places, in its shortest form.
std::string bonusText(float percent) {
    return "+" + engine::numberText(engine::roundEven(static_cast<double>(percent), 2)) + "%";
}

float bonusAt(const VezazReward& reward, int level) {
    return VezazReward::GetBonusValueInPercent(reward, level);
}

bool mayBuy() {
    const Role role = VezazController::getVezazRole();
    return role == Role::BOSS || role == Role::UNDER_BOSS;
}

} // namespace

ENGINE_COMPONENT(VezazShopPanelController);

void VezazShopPanelController::describe(engine::Binding<VezazShopPanelController>& bind) {
    bind.inherit<PanelControllerBase>();
    ENGINE_BIND(vezazRewardItems, rewardSprites, closeCongratPanel, openVezazStorePanel);
}

// update uses the widgets as soon as the waiting flag is set, so they must be looked up before its
// next run.
void VezazShopPanelController::openVezazStorePanel() {
    startRequestingRewards();
    InitPanelComponents();
}

void VezazShopPanelController::startRequestingRewards() {
    isWaitingForRequest = true;
    GetVezazRewardsRequest::GetInstance().getVezazRewards(VezazController::getVezazId());
}

void VezazShopPanelController::InitPanelComponents() {
    reloadGameobject = child("RefreshIcon");
    shopContent = child("Scroll View");
    notEnoughClanCoinsPanel = child("NotEnoughClanCoinsPanel");
    ClanCoinsText = get<engine::Text>("TopNavBar/VezazCoins/Text");
    BossMoneyText = get<engine::Text>("TopNavBar/BossMoney/Text");
    confirmPanel = child("PurchaseConfirmPanel");
    congratulationsPanel = child("PurchaseCongratulationPanel");
}

void VezazShopPanelController::update() {
    if (!isWaitingForRequest) return;
    if (!GetVezazRewardsRequest::GetInstance().isRequestDone()) {
        SetShopContentAndReloadIcon(true);
        return;
    }
    SetShopContentAndReloadIcon(false);
    isWaitingForRequest = false;
    // Must precede fillItemPanels, which disables items at their highest level; the other way
    // round, a boss would get them enabled again.
    for (const engine::Ref<engine::Object>& item : vezazRewardItems)
        item->get<engine::Button>().setInteractable(mayBuy());
    showBalances();
    fillItemPanels();
}

void VezazShopPanelController::SetShopContentAndReloadIcon(bool isReloadIconActive) {
    reloadGameobject->setActive(isReloadIconActive);
    shopContent->setActive(!isReloadIconActive);
}

void VezazShopPanelController::showBalances() {
    const std::optional<VezazFamily>& clan = VezazController::getVezazFamily();
    ClanCoinsText->setText(clan ? std::to_string(clan->valuePoints) : "-");
    BossMoneyText->setText(std::to_string(GameManager::getBossMoney()));
}

void VezazShopPanelController::fillItemPanels() {
    const std::vector<VezazReward>& owned = VezazController::getItemsBought();
    for (int index = 0; index < std::ssize(vezazRewardItems); ++index) {
        const Kind kind = VezazReward::getVezazReward(index);
        const auto bought = std::ranges::find(owned, kind, &VezazReward::vezazRewardType);
        // An unbought reward is offered as level 1, the level to buy, while an owned one carries
        // the level reached. The bought flag tells the two apart from here on.
        const VezazReward offer{.vezazRewardType = kind, .priceInPoints = GetCostForRewardType(index), .level = 1};
        FillItemPanel(*vezazRewardItems.at(static_cast<std::size_t>(index)), bought == owned.end() ? offer : *bought,
                      index, bought != owned.end());
    }
}

// For an unbought reward, shown is 0 although reward.level is 1, so the panel sets the bonus at
// level 0 beside that at 1. For one owned at level 3 it shows 3 and offers the bonus at 4.
void VezazShopPanelController::FillItemPanel(engine::Object& panel, VezazReward reward, int index, bool bought) {
    const int shown = bought ? reward.level : 0;
    panel.get<engine::Text>("LevelPanel/LevelNumberText")
        .setText(fmt::format("{}/{}", shown, VezazReward::highestLevel));
    panel.get<engine::Image>("LevelPanel/LoadingBar")
        .setFillAmount(static_cast<float>(shown) / VezazReward::highestLevel);
    panel.get<engine::Text>("ItemNumberText").setText(bonusText(bonusAt(reward, shown)));
    engine::Button& button = panel.get<engine::Button>();
    auto& price = panel.get<PriceButton>();
    if (reward.level >= VezazReward::highestLevel) {
        price.showInstead("-");
        button.setInteractable(false);
        panel.get<engine::Text>("ItemBonusValueText").setText("MAX");
        return;
    }
    // Priced from the owned list in VezazController and not from the reward passed in, so after a
    // purchase that list must hold the new level before the panel is refilled.
    reward.priceInPoints = GetCostForRewardType(index);
    price.setPrice(reward.priceInPoints);
    panel.get<engine::Text>("ItemBonusValueText").setText(bonusText(bonusAt(reward, shown + 1)));
    // Panels are filled repeatedly; without this, one tap would also run the handlers of earlier
    // fills with their old prices.
    button.onClick.removeAll();
    onTap(this, button, [this, reward, index, bought] { OnBuyButtonClicked(reward, index, bought); });
}

void VezazShopPanelController::OnBuyButtonClicked(const VezazReward& reward, int index, bool bought) {
    if (canPay(Currency::ClanCoins, reward.priceInPoints))
        OnItemPurchasePanelClicked(reward, index, bought);
    else
        openNotEnoughCoinsPanel();
}

void VezazShopPanelController::OnItemPurchasePanelClicked(const VezazReward& reward, int indexOfItem, bool bought) {
    const int level = bought ? reward.level : 0;
    confirmPanel->get<PriceButton>("Content/BuyButton").setPrice(reward.priceInPoints);
    // Only the gain of this one step: 7.5 at level 3 and 10 at level 4 show as +2.5%.
    confirmPanel->get<engine::Text>("Content/ItemValue")
        .setText(bonusText(bonusAt(reward, level + 1) - bonusAt(reward, level)));
    confirmPanel->get<engine::Text>("Content/ItemName")
        .setText(VezazReward::GetVezazRewardDescription(reward.vezazRewardType));
    confirmPanel->get<engine::Image>("Content/ItemImage")
        .setSprite(rewardSprites.at(static_cast<std::size_t>(indexOfItem)));
    engine::Button& confirm = confirmPanel->get<engine::Button>("Content/BuyButton");
    confirm.onClick.removeAll();
    onTap(this, confirm, [this, reward, bought] { OnConfirmBuyButtonClicked(reward, bought); });
    confirmPanel->setActive(true);
}

void VezazShopPanelController::OnConfirmBuyButtonClicked(const VezazReward& reward, bool bought) {
    // A second tap while a purchase is running is dropped, so that one confirmation does not buy
    // two levels.
    if (!BuyVezazRewardRequest::GetInstance().isRequestDone()) return;
    VezazReward next = reward;
    // An owned level 3 is requested as 4; an unbought reward already carries level 1 and goes out
    // unchanged.
    if (bought) ++next.level;
    BuyVezazRewardRequest::GetInstance().SendBuyVezazRewardRequest(
        next, {object(), object().parent()},
        {.InitCongratulationsPanel = [this] { InitCongratulationsPanel(); },
         .openNotEnoughCoinsPanel = [this] { openNotEnoughCoinsPanel(); },
         .failed = [this] { SetShopContentAndReloadIcon(false); }});
    // Each of the three callbacks undoes this; one that did not would leave the list hidden behind
    // the icon.
    SetShopContentAndReloadIcon(true);
    // Kept for InitCongratulationsPanel, whose callback receives nothing about the purchase.
    rewardTypeTriengToBuy = next;
}

void VezazShopPanelController::InitCongratulationsPanel() {
    const int kind = static_cast<int>(rewardTypeTriengToBuy.vezazRewardType);
    FillItemPanel(*vezazRewardItems.at(static_cast<std::size_t>(kind)), rewardTypeTriengToBuy, kind, true);
    SetShopContentAndReloadIcon(false);
    confirmPanel->setActive(false);
    showBalances();
    congratulationsPanel->get<engine::Image>("Content/ItemImage")
        .setSprite(rewardSprites.at(static_cast<std::size_t>(kind)));
    congratulationsPanel->get<engine::Text>("Content/ItemName").setText(GetRewardName(kind));
    congratulationsPanel->setActive(true);
}

void VezazShopPanelController::openNotEnoughCoinsPanel() {
    SetShopContentAndReloadIcon(false);
    notEnoughClanCoinsPanel->setActive(true);
}

// Level 3 owned gives the cost of level 4, nothing owned that of level 1. fillItemPanels asks this
// for rewards at their highest level as well, so GetCostForLevel also receives the level above it.
IdleNumber VezazShopPanelController::GetCostForRewardType(int rewardType) {
    const std::optional<VezazReward> owned =
        lastOfKind(VezazController::getItemsBought(), VezazReward::getVezazReward(rewardType));
    return GetCostForLevel(rewardType, owned ? owned->level + 1 : 1);
}

std::string VezazShopPanelController::GetRewardName(int vezazRewardType) {
    return VezazReward::GetVezazRewardDescription(VezazReward::getVezazReward(vezazRewardType));
}

ENGINE_COMPONENT(VezazClanCoinPanelController);

void VezazClanCoinPanelController::describe(engine::Binding<VezazClanCoinPanelController>& bind) {
    ENGINE_BIND(panel);
}

void VezazClanCoinPanelController::start() {
    if (!VezazController::isPlayerVezazMember()) object().setActive(false);
    get<engine::Text>("VezazClanCoinText").setText("+" + std::to_string(getCoinAmount()));
}

// The panel value selects the base amount: 1 gives 1500 before the club bonus. A value outside the
// table gives 0, and so does a negative one, since the cast turns it into a huge index.
int VezazClanCoinPanelController::getCoinAmount() const {
    constexpr std::array<int, 4> amounts{10, 1500, 750, 10'000};
    const auto index = static_cast<std::size_t>(panel);
    return index < amounts.size() ? withClubBonus(amounts.at(index)) : 0;
}

} // namespace game
