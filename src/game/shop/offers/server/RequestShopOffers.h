#pragma once

#include "game/foundation/online/FormBase.h"
#include "game/shop/offers/server/ShopOffer.h"

namespace engine {
class Json;
}

namespace game {

class IAPOfferManager;

/// Asks the server for its time-limited offer.
class RequestShopOffers : public FormBase {
public:
    RequestShopOffers() : FormBase("get_time_limited_offer") {}
    static RequestShopOffers& GetInstance() { return keptForm<RequestShopOffers>(); }

    /// The offer goes to whoever asked last, unless its scene is gone by then.
    void getShopOffers(IAPOfferManager& requester);
    /// An offer has come in at some time in this run.
    bool isRequestDone() const { return hasResult; }

    /// Throws engine::JsonError unless every member is there and sound.
    static ShopOffer createNewShopOffer(const engine::Json& reply);

private:
    void parseResult(const std::string& text) override;

    engine::Ref<IAPOfferManager> offerManager;
    bool hasResult = false;
};

} // namespace game
