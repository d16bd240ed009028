/*
 * Shows the server's offer and adds its package to the purchase. fillTimelimitedOffersPanel()
 * keeps a copy of the package, starts the countdown and adds a line and a top image for the items.
 * It has to run before the player buys, because extraGrant() takes the package as it stands at
 * that moment. A shared flag is lowered while the panel is up and raised again by the exit button.
 */
#include "game/shop/offers/server/TimeLimitedOffersPanelController.h"

#include "game/foundation/Foundation.h"
#include "game/foundation/util/CoinChanger.h"
#include "game/idle/floors/BlockadeController.h"
#include "game/shop/offers/IAPOfferManager.h"
#include "game/shop/offers/OfferCountdown.h"
#include "game/shop/offers/panels/OfferView.h"

#include <fmt/format.h>

namespace game {
namespace {

// The image names are built from this count, PowerUp01 to PowerUp03, so raising it needs another
// image in the top row.
constexpr int mostPowerUps = 3;

} // namespace

ENGINE_COMPONENT(TimeLimitedOffersPanelController);

void TimeLimitedOffersPanelController::fillTimelimitedOffersPanel(const ShopOffer& offer) {
    package = offer.shopPackage;
    // Captures the offer by value, as the countdown goes on asking after this call has returned.
    view().countdown->follow([offer] { return offer.secondsLeft(); }, &BlockadeController::TimeSpanToString);

    // The order of these calls is the order of the lines in the list.
    fillPowerUpInfos();
    fillChestInfos();
    fillInstantCashInfos();
    addItem("BossMoney", ShopPackage::pictureOf(ShopPackage::ShopItemTypes::BossMoney),
            localize("OfferGetBossMoney", package.boosMoneyAmount));
    timeLimitedOfferPanelcanBeOpened = false;
}

void TimeLimitedOffersPanelController::OnExitButtonClicked() {
    // Set before the object is destroyed, so that the panel can be opened again.
    timeLimitedOfferPanelcanBeOpened = true;
    object().destroy();
}

void TimeLimitedOffersPanelController::update() {
    IAPOfferManager::newSessionStarted = false;
}

/// The catalogue cannot know what the server has put into the package.
std::function<void()> TimeLimitedOffersPanelController::extraGrant() {
    // Copies the package into the function, which may run after the panel is gone.
    return [shown = package] { shown.grant(); };
}

void TimeLimitedOffersPanelController::fillPowerUpInfos() {
    int number = 0;
    for (const auto& [type, powerUp] : package.boostInfoList) {
        // A fourth power-up gets no line or image, but it stays in the package and is still
        // granted.
        if (++number > mostPowerUps) {
            VexLogger::Error("Found to many power ups in time limited offers");
            continue;
        }
        const std::string duration = BoostInfo::getTimestringFromDurationInSeconds(powerUp.durationInSeconds);
        // Two digits with a leading zero, so the first power-up goes to "PowerUp01".
        addItem(fmt::format("PowerUp{:02}", number), ShopPackage::pictureOf(type),
                localize("OfferPowerUpFor", powerUp.name, duration));
    }
}

void TimeLimitedOffersPanelController::fillChestInfos() {
    for (const auto type : package.chestList)
        addItem("Chest", ShopPackage::pictureOf(type), localize("Offer" + engine::enumName(type)));
}

void TimeLimitedOffersPanelController::fillInstantCashInfos() {
    // Vouchers carry the coin of the city where the player is now.
    const std::string coin = CoinChanger::coinOf(GameManager::getCurrentLocation());
    for (const auto& [type, voucher] : package.instantCashList)
        addItem("InstantCash", coin, fmt::format("{}", voucher.durationInSeconds));
}

/// Adds its line. Of several items that share an image of the top row, the first is shown there.
void TimeLimitedOffersPanelController::addItem(std::string_view topImage, const std::string& picture,
                                               const std::string& text) {
    engine::Object& top = child("Content/TopImagePanel").child(topImage);
    // An active image counts as taken, so the top images must start inactive. With a common and a
    // rare chest, the common one keeps the "Chest" image and both get a line.
    if (!top.isActiveSelf()) top.get<engine::Image>().setSprite(picture);
    top.setActive(true);

    const engine::Object& line =
        engine::instantiate("shop/offers/parts/OfferItemLine", child("Content/Scroll View/Viewport/Content"));
    line.get<engine::Text>("ItemText").setText(text);
    line.get<engine::Image>("ItemImage").setSprite(picture);
}

} // namespace game
