/*
 * Fetches the time-limited offer and turns the JSON reply into a ShopOffer. getShopOffers() notes
 * the requester and sends the request; parseResult() later builds the whole offer and hands it to
 * that requester.
 */
#include "game/shop/offers/server/RequestShopOffers.h"

#include "engine/Engine.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Json.h"
#include "game/shop/offers/IAPOfferManager.h"

namespace game {
namespace {

using Type = ShopPackage::ShopItemTypes;

// Power-ups arrive as an object with amount and duration, everything else as a plain number.
void readItem(ShopPackage& package, Type type, const engine::Json& value) {
    if (ShopPackage::isPowerUp(type)) {
        // Both members are read before the amount is tested, so an entry with amount 0 still needs
        // a duration.
        const int amount = value.at("amount").toInt();
        const auto duration = static_cast<float>(value.at("duration").toDouble());
        if (amount > 0) package.createBoostInfoItem(type, amount, duration);
        return;
    }

    const int count = value.toInt();
    if (type == Type::BossMoney) {
        package.boosMoneyAmount = count;
    } else if (ShopPackage::isInstantCash(type)) {
        if (count > 0) package.createInstantCashItem(type, count);
    } else if (count > 1) {
        // createChest() appends without looking for duplicates, so a count of 2 has to be refused
        // here.
        throw engine::JsonError("a package holds only one chest of a kind");
    } else if (count == 1) {
        package.createChest(type);
    }
}

engine::DateTime momentOf(const engine::Json& unixSeconds) {
    return engine::DateTime::fromUnixSeconds(static_cast<double>(unixSeconds.toInt()));
}

} // namespace

ENGINE_COMPONENT(RequestShopOffers);

void RequestShopOffers::getShopOffers(IAPOfferManager& requester) {
    offerManager = requester;
    sendGet(accountPath());
}

ShopOffer RequestShopOffers::createNewShopOffer(const engine::Json& reply) {
    ShopPackage package;
    // The enum value is the key: X2PowerUp is read from "4", BossMoney from "13".
    for (const Type type : engine::enumValues<Type>())
        readItem(package, type, reply.at(std::to_string(static_cast<int>(type))));

    return {.productName = reply.at("packageName").text(),
            .timeOutDate = momentOf(reply.at("end")),
            .activationDate = momentOf(reply.at("start")),
            .shopPackage = std::move(package)};
}

void RequestShopOffers::parseResult(const std::string& text) {
    // A parse error throws here, before the requester's offer or hasResult has changed.
    const auto offer = std::make_shared<const ShopOffer>(createNewShopOffer(engine::Json::parse(text)));
    if (offerManager) offerManager->timeLimitedOffer = offer;
    hasResult = true;
}

} // namespace game
