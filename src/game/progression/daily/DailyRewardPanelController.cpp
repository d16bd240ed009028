/*
 * Shows the daily calendar as tiles and lets the player collect the day's reward, once or doubled.
 * At the start it builds a tile per day, then marks them and scrolls to the current one. Each
 * frame it asks DailyCalendar for the state again, so buttons and countdown follow the clock. Both
 * ways of collecting end in the same collect, which holds the readiness check.
 */
#include "game/progression/daily/DailyRewardPanelController.h"

#include "engine/widgets/ScrollView.h"
#include "game/foundation/Foundation.h"
#include "game/progression/daily/DailyCalendar.h"
#include "game/progression/quarter/QuarterPanelController.h"
#include "game/shop/ShopItemsManager.h"
#include "game/shop/VideoAds.h"
#include "game/shop/VideoReward.h"
#include "game/ui/panels/ItemInfoPanelController.h"

namespace game {

namespace {

using ItemTypes = ItemInfoPanelController::ItemTypes;

constexpr int daysPerWeek = 7;

struct Wording {
    std::string_view nameKey;
    ItemTypes infoType;
};

// Throws for a kind that is not listed, so a new kind of reward in the calendar needs its wording
// here.
Wording wordingOf(const Goods& reward) {
    using enum Goods::Kind;
    static const std::map<Goods::Kind, Wording> wordings{
        {BossMoney, {"total_super_cash", ItemTypes::BossMoney}},
        {PowerUp, {"boosts", ItemTypes::PowerUp}},
        {LegendarySafe, {"1395", ItemTypes::LegendarySafe}},
        {LegendaryKey, {"1660", ItemTypes::LegendaryKey}},
        {InstantCash, {"997", ItemTypes::InstantCash}},
        {InstantBullets, {"1658", ItemTypes::InstantBullets}},
        {RareChest, {"rare_chest", ItemTypes::Chest}},
        {MasterKey, {"1661", ItemTypes::MasterKey}},
        {Ticket, {"729", ItemTypes::RouletteTicket}},
    };
    return wordings.at(reward.kind);
}

std::string nameOf(const Goods& reward) {
    return localize(wordingOf(reward).nameKey);
}

} // namespace

ENGINE_COMPONENT(DailyRewardPanelController);
ENGINE_COMPONENT(DailyRewardGlow);

void DailyRewardPanelController::describe(engine::Binding<DailyRewardPanelController>& bind) {
    bind.inherit<PanelControllerBase>();
    ENGINE_BIND(weekPanels, lastDayPanels, scrollRect, rewardPanel, ButtonClick, OnAdButtonClicked, openRemoveAdsPanel);
}

void DailyRewardPanelController::start() {
    // The tiles come first, because marking and scrolling below work on the list that this fills.
    for (int day = 0; day < std::ssize(DailyCalendar::rewards()); ++day)
        addDay(day);
    // Has to precede the reading of nextDay, or a lapsed calendar would be marked and scrolled to
    // its old day.
    DailyCalendar::restartIfMissed();
    markCollected(DailyCalendar::nextDay());
    scrollRect->scrollTo(*dailyRewardGO.at(static_cast<std::size_t>(DailyCalendar::nextDay())));
}

void DailyRewardPanelController::addDay(int day) {
    const Goods& reward = DailyCalendar::rewards()[static_cast<std::size_t>(day)];
    // Day 13 falls in week 1, and as 14 is divisible by 7 it gets the weekly tile in the second of
    // lastDayPanels. Both panel lists need an entry for each week, since at throws beyond their
    // end.
    const auto week = static_cast<std::size_t>(day / daysPerWeek);
    const bool endsWeek = (day + 1) % daysPerWeek == 0;
    engine::Object& tile = endsWeek ? engine::instantiate("progression/daily/WeeklyReward", lastDayPanels.at(week))
                                    : engine::instantiate("progression/daily/DailyReward", weekPanels.at(week));

    tile.get<engine::Text>("DayText").setText(fmt::format("{} {}", localize("1926"), day + 1));
    tile.get<engine::Text>("AmountText").setText(std::to_string(reward.amount));
    tile.get<engine::Image>("ItemImage").setSprite(reward.picture());
    tile.get<engine::Text>("ItemNameText").setText(nameOf(reward));
    // The lambda holds its own copy of the reward, so a later tap does not depend on this call's
    // reference.
    onTap(this, tile.get<engine::Button>(), [this, reward] {
        ItemInfoPanelController::open(object().root(), reward.picture(), nameOf(reward), wordingOf(reward).infoType);
    });
    dailyRewardGO.emplace_back(tile);
}

// The number of days collected is also the index of the current one: with 3, tiles 0 to 2 are
// completed and tile 3 is today. With 28 all are completed and none is today.
void DailyRewardPanelController::markCollected(int days) const {
    for (int day = 0; const auto& tile : dailyRewardGO) {
        tile->child("Completed").setActive(day < days);
        tile->child("Today").setActive(day == days);
        ++day;
    }
}

void DailyRewardPanelController::update() {
    // True in every frame until something is collected, so the marks are simply set again.
    if (DailyCalendar::restartIfMissed()) markCollected(0);

    const bool isReady = DailyCalendar::IsRewardReady();
    get<engine::Button>("CollectButton").setInteractable(isReady);
    get<engine::Button>("AdButton").setInteractable(isReady);
    child("RemoveAdsButton").setActive(!ShopItemsManager::removeads);
    child("Waiting").setActive(!isReady);
    child("ReadyText").setActive(isReady);
    if (!isReady) get<engine::Text>("Waiting/Time").setText(countdownText(DailyCalendar::secondsUntilReady()));
}

engine::Routine DailyRewardPanelController::OnAdButtonClicked() {
    const VideoReward report{"DailyReward", "DailyBonus"};
    report.reportStart();
    const VideoResult video = co_await VideoAds::watch("DailyReward", VideoRequestors::DoubleDailyReward);
    if (video.failed()) VexLogger::Error("Double daily reward Error:" + video.text);
    // Without a watched video there is no reward, whether it failed or ended without a result;
    // only a failure is logged.
    if (!video) co_return;
    collect(2);
    report.reportComplete("DoubleDailyReward");
}

void DailyRewardPanelController::collect(int factor) {
    // Checked again here because the video route arrives long after its tap. A collection makes
    // the calendar unready at once, so a second call does nothing.
    if (!DailyCalendar::IsRewardReady()) return;
    // Marked before collecting, because the index wraps afterwards: on the last day this passes 28
    // and completes all tiles, where the new index of 0 would clear them.
    markCollected(DailyCalendar::nextDay() + 1);
    const Goods reward = DailyCalendar::collect(factor);

    rewardPanel->get<engine::Image>("Reveal/Image").setSprite(reward.picture());
    // The amount already includes the factor, so a doubled 100 reads as 200.
    rewardPanel->get<engine::Text>("ItemNamePanel/RewardText")
        .setText(fmt::format("+{} {}", reward.amount, nameOf(reward)));
    rewardPanel->setActive(true);
    playSound("reward");
}

void DailyRewardPanelController::openRemoveAdsPanel() const {
    if (!DoubleClickSuppressor::suppress()) engine::instantiate("RemoveAds", object().root());
}

void DailyRewardPanelController::OnExitButtonClicked() {
    closePanel();
    QuarterPanelController::CheckForActiveSignInUpdate();
}

void DailyRewardGlow::update() {
    // Once set, the flag is not lowered here when the reward is collected.
    startGlow = startGlow || DailyCalendar::IsRewardReady();
}

} // namespace game
