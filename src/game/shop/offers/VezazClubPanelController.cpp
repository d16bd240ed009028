/*
 * Pays club members boss money and a ticket for each calendar day since they last collected. The
 * membership index and the moment of the last collect are the stored state, and the day count is
 * derived from them afresh on each call. Collecting grants the gifts, moves that moment to now,
 * saves, redraws, and closes the panel after a short wait.
 */
#include "game/shop/offers/VezazClubPanelController.h"

#include "game/foundation/Foundation.h"
#include "game/shop/ShopItemsManager.h"
#include "game/shop/offers/OfferCountdown.h"
#include "game/ui/rewards/AnimateRewardsScript.h"

#include "game/foundation/time/CalendarDays.h"
#include "game/foundation/time/GameClock.h"
#include <fmt/format.h>

namespace game {
namespace {

using engine::DateTime;

constexpr int bossMoneyPerDay = 75;
constexpr int flyingCoins = 10;
constexpr double lingerSeconds = 2.5;

std::string giftText(int amount, std::string_view nameKey) {
    return amount > 0 ? fmt::format("{} {}", amount, localize(nameKey)) : localize("NothingCollect");
}

std::string timeTillNextDay() {
    return OfferCountdown::usualText(secondsToNextLocalDay());
}

} // namespace

ENGINE_COMPONENT(VezazClubPanelController);

void VezazClubPanelController::describe(engine::Binding<VezazClubPanelController>& bind) {
    bind.inherit<PanelControllerBase>();
    ENGINE_BIND(totalBossMoney, totalTickets, timeText, collectButton, bossMoneyCheckMark, ticketCheckMark);
}

int VezazClubPanelController::getTotalDaysSinceLastCollect() {
    // Dates are compared, not hours: a collect at 23:50 makes the next one due at 00:10, as that
    // is one day later.
    return (GameClock::today() - DateTime(ShopItemsManager::timeSinceLastLoginVezazClub).date()).days();
}

bool VezazClubPanelController::canCollect() {
    return ShopItemsManager::vezazClubIndex == 1 && getTotalDaysSinceLastCollect() >= 1;
}

void VezazClubPanelController::start() {
    onTap(this, *collectButton, &VezazClubPanelController::onCollectButtonClicked);
    showGifts();
}

void VezazClubPanelController::update() {
    // Checked on every update, so that the button wakes up when the day changes while the panel is
    // open.
    collectButton->setInteractable(canCollect());
}

void VezazClubPanelController::showGifts() {
    const int days = getTotalDaysSinceLastCollect();
    bossMoneyCheckMark->setActive(days == 0);
    ticketCheckMark->setActive(days == 0);

    // Someone who has never been a member has no last collect to count from.
    const int daysDue = canCollect() ? days : 0;
    // Three days due show 3 * 75 = 225 boss money and 3 tickets.
    totalBossMoney->setText(giftText(daysDue * bossMoneyPerDay, "BossMoney"));
    totalTickets->setText(giftText(daysDue, daysDue == 1 ? "Ticket" : "Tickets"));
    timeText->setText(daysDue > 0 ? localize("RewardReady") : timeTillNextDay());
}

void VezazClubPanelController::onCollectButtonClicked() {
    // The button greys only at the next update; a second tap before that ends here, since the day
    // count is already zero.
    if (!canCollect()) return;

    // Must be read before the moment of the last collect is moved, after which it would be zero.
    const int days = getTotalDaysSinceLastCollect();
    ShopItemsManager::addRevolverTickets(days);
    GameManager::addBossMoney(days * bossMoneyPerDay);
    ShopItemsManager::timeSinceLastLoginVezazClub = GameClock::localNow().ticks();
    ShopItemsManager::saveWithGame();

    // The gifts are already saved, so without a counter only the animation is skipped.
    if (const auto counter = engine::findComponent<AnimateRewardsScript>("SUPERCASH BACKGROUND"))
        counter->AnimateReward(flyingCoins, totalBossMoney->object());
    showGifts();
    after(lingerSeconds, [this] { closePanel(); });
}

} // namespace game
