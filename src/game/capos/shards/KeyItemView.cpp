#include "game/capos/shards/KeyItemView.h"

#include "game/foundation/Foundation.h"

#include <array>
#include <stdexcept>

namespace game::KeyItemView {

namespace {

using enum FightSystemShopOffer::OfferTypes;

std::size_t indexOf(FightSystemShopOffer::OfferTypes type) {
    return static_cast<std::size_t>(type);
}

/// Shards of a capo whom the roster no longer has keep the shard's own picture.
engine::Sprite pictureOf(const KeyShop::Item& item) {
    if (item.type != CapoShard) return getOfferSprite(item.type);
    const CapoPtr capo = KeyShop::capoOfShards(item.capo);
    return capo ? capo->face() : engine::Sprite("icons/shardLegendary");
}

/// What the collect text names.
std::string rewardOf(const KeyShop::Item& item) {
    switch (item.type) {
    case InstantBullet: return "";
    case SpecificCapoShard: return localize("1663");
    case RandomCapoShard: return localize("1662");
    case CapoShard: return item.capo;
    }
    throw std::out_of_range("offerTypes");
}

} // namespace

std::string getOfferName(const KeyShop::Item& item) {
    if (item.type == InstantBullet) return fmt::format("{}m {}", item.amount, localize("1658"));
    return getInventoryItemName(item);
}

std::string getInventoryItemName(const KeyShop::Item& item) {
    switch (item.type) {
    case SpecificCapoShard: return localize("1661");
    case RandomCapoShard: return localize("1660");
    case CapoShard: return item.capo + " " + localize("1665");
    case InstantBullet: break;
    }
    throw std::out_of_range("offerTypes");
}

std::string getCollectText(const KeyShop::Item& item) {
    return localize("1664") + " " + rewardOf(item);
}

engine::Sprite getOfferSprite(FightSystemShopOffer::OfferTypes type) {
    constexpr std::array pictures = {"items/voucherBullets", "items/masterKey", "items/keyLegendary"};
    return pictures.at(indexOf(type));
}

std::string progressText(const KeyShop::Item& item) {
    return fmt::format("{}/{}", item.amount, KeyShop::piecesForACapo);
}

void show(const engine::Object& holder, const KeyShop::Item& item, const std::string& header) {
    holder.get<engine::Text>("HeaderText").setText(header);
    holder.get<engine::Text>("Item/AmountText").setText(localize("CapoCardCount", item.amount));
    holder.child("Item/AmountText").setActive(item.type != InstantBullet);
    holder.get<engine::Image>("Item/Image").setSprite(pictureOf(item));
    holder.child("Item/Shard").setActive(item.type == CapoShard && KeyShop::capoOfShards(item.capo));
}

} // namespace game::KeyItemView
