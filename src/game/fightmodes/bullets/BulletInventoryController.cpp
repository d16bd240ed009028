/*
 * Runs the window where the player collects bullets, from a timed grant and from a list of items
 * in stock. `start` wires the buttons and builds the list; `update` renews the grant and redraws
 * its texts in each frame. The free, video and boss money buttons all end in `CollectBullets`,
 * which leaves the payment to `BulletGrant`. An item goes through `OnButtonClicked`, which uses it
 * up, pays its minutes and builds the list again.
 */
#include "game/fightmodes/bullets/BulletInventoryController.h"

#include "engine/base/Numbers.h"
#include "game/fightmodes/bullets/BulletFlight.h"
#include "game/fightmodes/bullets/BulletGrant.h"
#include "game/fightmodes/bullets/InstantBullets.h"
#include "game/fightmodes/bullets/InstantBulletsManager.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/online/analytics/EventTrackingBase.h"
#include "game/idle/boosts/InstantCash.h"
#include "game/shop/Payments.h"
#include "game/shop/ShopItemsManager.h"
#include "game/shop/VideoAds.h"
#include "game/shop/VideoReward.h"
#include "game/story/StoryQuestManager.h"
#include "game/ui/widgets/PriceButton.h"

namespace game {

using engine::Text;

namespace {

constexpr int firstChapter = 3;
// For show only: the number of icons does not depend on the bullets paid.
constexpr int flyingBullets = 10;

std::string waitText(double seconds) {
    return localize("1048") + ": " + countdownText(seconds);
}

} // namespace

ENGINE_COMPONENT(BulletInventoryController);

void BulletInventoryController::describe(engine::Binding<BulletInventoryController>& bind) {
    bind.inherit<PanelControllerBase>();
    ENGINE_BIND(grantPanel, itemList);
}

bool BulletInventoryController::isUnlocked() {
    return StoryQuestManager::chapterCounter >= firstChapter;
}

void BulletInventoryController::start() {
    onTap(this, grantPanel->get<engine::Button>("FreeButton"), &BulletInventoryController::onFreeButtonClicked);
    onTap(this, grantPanel->get<engine::Button>("WatchButton"), &BulletInventoryController::OnBonusButtonClicked);
    onTap(this, grantPanel->get<engine::Button>("BossMoneyButton"),
          &BulletInventoryController::onBossMoneyButtonClicked);
    onTap(this, "Panel/Buttons/RemoveAdsButton", &BulletInventoryController::openRemoveAdsPanel);
    onTap(this, "Panel/Buttons/BulletShopButton", &BulletInventoryController::OpenBulletShopButton);
    // Built here and after each use of an item, not in every frame as the grant's texts are.
    setAvailableItemsContents();
}

void BulletInventoryController::openRemoveAdsPanel() {
    // Placed beside this window under the same parent, not inside it.
    engine::instantiate("RemoveAds", *object().parent());
}

void BulletInventoryController::OpenBulletShopButton() {
    engine::instantiate("BulletShop", *object().parent());
}

void BulletInventoryController::update() {
    // Comes before the texts, so the frame in which the wait ends already shows the video button.
    BulletGrant::renewIfReady();
    updateTexts();
}

void BulletInventoryController::updateTexts() {
    using enum BulletGrant::Kind;
    const double amount = BulletGrant::getDurationForBullets() * BulletGrant::bulletsPerMinute();
    grantPanel->get<Text>("AmountText").setText(localize("1430", shortAmountInSentence(amount)));
    grantPanel->child("Wait").setActive(!BulletGrant::isReady());
    // Written only during the wait, since the seconds left are zero or negative afterwards.
    if (!BulletGrant::isReady()) grantPanel->get<Text>("Wait").setText(waitText(BulletGrant::secondsLeft()));

    // The grant has one kind at a time, so exactly one of the three buttons is visible.
    grantPanel->child("FreeButton").setActive(BulletGrant::kind() == Free);
    grantPanel->child("WatchButton").setActive(BulletGrant::kind() == Video);
    grantPanel->child("BossMoneyButton").setActive(BulletGrant::kind() == BossMoney);
    // Set in each frame, so the price follows as soon as a paid grant raises it.
    grantPanel->get<PriceButton>("BossMoneyButton").setPrice(BulletGrant::getCostForBullets());
    child("Panel/Buttons/RemoveAdsButton").setActive(!ShopItemsManager::removeads);
}

void BulletInventoryController::onFreeButtonClicked() {
    CollectBullets();
}

void BulletInventoryController::OnBonusButtonClicked() {
    // Watching takes many frames, so it runs as a routine while the window goes on updating.
    run(watchVideo());
}

engine::Routine BulletInventoryController::watchVideo() {
    // The routine rests here until the video has ended, and the grant is not touched before that.
    const VideoResult result = co_await VideoAds::watch("FreeBullets", VideoRequestors::FreeBullets);
    // A video that did not pay leaves the grant on offer.
    if (!result && !result.failed()) co_return;
    // Two outcomes are left here: a video that paid, and one that failed. A failure is logged and
    // leaves the grant on offer.
    if (result) {
        CollectBullets();
        VideoReward{"FightScene", "Bullets"}.reportComplete("Bullets");
    } else {
        VexLogger::Warning("FreeBulletsOpened" + result.text);
    }
    // Reached after a paid video and after a failed one; the last argument tells them apart.
    // Players who have removed the ads send no such event.
    if (!ShopItemsManager::removeads)
        EventTrackingBase::startAdsetsEventRequest(VideoRequestors::FreeBullets, false, true, true, !result.failed());
}

void BulletInventoryController::onBossMoneyButtonClicked() {
    // The grant is taken only if the payment went through. The cost is read before
    // `CollectBullets` moves the grant on to its next price.
    if (payBossMoney(BulletGrant::getCostForBullets(), BossMoneyPurchase::InstantBullets)) CollectBullets();
}

void BulletInventoryController::CollectBullets() {
    BulletGrant::take();
    // All three kinds of grant start the flight from the video button, even while another button
    // is the visible one.
    flyBullets(flyingBullets, grantPanel->child("WatchButton"));
}

void BulletInventoryController::setAvailableItemsContents() {
    // The rows are made anew from the list, so old ones left here would appear twice.
    itemList->destroyChildren();
    for (const InstantBullets& item : InstantBulletsManager::availableItemsList) {
        const engine::Object& row = engine::instantiate("fightmodes/InstantBulletsRow", *itemList);
        row.get<Text>("DurationText").setText(InstantCash::TimeSpanToString(item.durationInSeconds));
        row.get<Text>("AmountText").setText(fmt::format("{} {}", item.amount, localize("left")));
        // Each row keeps a copy of the item's name and not a reference to the item, as the list
        // may change before the tap.
        onTap(this, row.get<engine::Button>("Button"), [this, itemName = item.name] { OnButtonClicked(itemName); });
    }
    child("Panel/NoBulletsText").setActive(InstantBulletsManager::availableItemsList.empty());
}

void BulletInventoryController::OnButtonClicked(const std::string& itemName) {
    // The item is taken from the stock before it is paid for. If none is left by that name,
    // nothing is paid.
    const auto item = InstantBulletsManager::useInstantCashItemInList(itemName);
    if (!item) return;

    // The duration is in seconds and the payment in minutes: 1800 becomes 30.
    BulletGrant::payMinutes(item->durationInSeconds / 60);
    // Starts from the list and not from the tapped row, which the next line destroys.
    flyBullets(flyingBullets, *itemList);
    // Brings the amounts left up to date, and shows the notice for an empty list if this was the
    // last item.
    setAvailableItemsContents();
}

} // namespace game
