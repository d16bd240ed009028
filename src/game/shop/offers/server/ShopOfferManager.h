#pragma once

#include "engine/core/Component.h"
#include "game/shop/offers/server/ShopOffer.h"

namespace game {

/// Lists server offers, and hands over a package when its button is pressed. It takes no payment, so it suits only
/// gifts and testing.
class ShopOfferManager : public engine::Component {
public:
    static void describe(engine::Binding<ShopOfferManager>& bind);

    /// Its row appears at the start, or with the next `setShopOffers`.
    void addShopOffer(ShopOffer offer) { allShopOffers.push_back(std::move(offer)); }
    void setShopOffers();
    /// Of several offers of that name, the last counts.
    void buyProduct(const std::string& productName);

private:
    void start() override { setShopOffers(); }
    void addRow(const ShopOffer& offer);
    void addProducts(const ShopPackage& package);
    void showProducts(const ShopPackage& package);

    std::vector<ShopOffer> allShopOffers;
    engine::Ref<engine::Object> shopOffersParent;
    engine::Ref<engine::Object> offerPanel;
};

} // namespace game
