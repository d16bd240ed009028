/*
 * Keeps a list of server offers, shows a row for each active one and hands over the chosen
 * package. A tap on a row looks the offer up by name, grants and saves its package, then fills a
 * panel with what was received. Rows are built only by setShopOffers(), so one whose time runs out
 * stays until the next call.
 */
#include "game/shop/offers/server/ShopOfferManager.h"

#include "engine/graphics/SpriteLibrary.h"
#include "game/foundation/Foundation.h"
#include "game/idle/floors/BlockadeController.h"

#include <ranges>

namespace game {

ENGINE_COMPONENT(ShopOfferManager);

void ShopOfferManager::describe(engine::Binding<ShopOfferManager>& bind) {
    ENGINE_BIND(shopOffersParent, offerPanel);
}

void ShopOfferManager::setShopOffers() {
    shopOffersParent->destroyChildren();
    for (const ShopOffer& offer : allShopOffers) {
        if (offer.getActivationStatus()) addRow(offer);
    }
}

void ShopOfferManager::addRow(const ShopOffer& offer) {
    const engine::Object& row = engine::instantiate("shop/offers/parts/ListedOffer", *shopOffersParent);
    row.get<engine::Text>("Text").setText(offer.productName);
    // Whole seconds, so 59.9 shows as 59. The text is set once and does not count down.
    row.get<engine::Text>("TimeLeft").setText(BlockadeController::TimeSpanToString(std::trunc(offer.secondsLeft())));

    const std::string picture = "ShopOffers/" + offer.productName;
    const bool hasPicture = engine::sprites().exists(picture);
    if (hasPicture) row.get<engine::Image>("ContentImage").setSprite(picture);
    // Switches the image off when no sprite bears the product's name.
    row.child("ContentImage").setActive(hasPicture);
    // Captures the name by value, because the offer is a reference into a vector that may
    // reallocate when another is added.
    onTap(this, row.get<engine::Button>("Button"), [this, name = offer.productName] { buyProduct(name); });
}

void ShopOfferManager::buyProduct(const std::string& productName) {
    // Searching from the back finds the offer added last.
    const auto newestFirst = std::views::reverse(allShopOffers);
    const auto offer = std::ranges::find(newestFirst, productName, &ShopOffer::productName);
    // An unknown name gives an empty package.
    addProducts(offer == newestFirst.end() ? ShopPackage() : offer->shopPackage);
}

void ShopOfferManager::addProducts(const ShopPackage& package) {
    {
        const SaveBatch batch;
        package.grant();
        // grant() does not save, so the save is made here, before the player sees the goods.
        SaveLoadManager::saveGameAndScene();
    }
    showProducts(package);
}

void ShopOfferManager::showProducts(const ShopPackage& package) {
    engine::Object& lines = offerPanel->child("Content/Scroll View/Viewport/Content");
    // Clears the lines of the package shown before.
    lines.destroyChildren();
    for (const auto type : package.itemTypes()) {
        const engine::Object& line = engine::instantiate("shop/offers/parts/ReceivedItemLine", lines);
        line.get<engine::Text>("ItemText").setText(ShopPackage::getNameForItem(type));
        line.get<engine::Image>("ItemImage").setSprite(ShopPackage::pictureOf(type));
    }
    offerPanel->setActive(true);
}

} // namespace game
