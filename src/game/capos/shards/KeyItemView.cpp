/*
 * Turns a kind of goods, with its amount and capo name, into the texts and pictures of the key
 * shop. `show` fills the parts that tiles and windows share, while the caller picks the header,
 * because offers and held goods are named by different functions. Only shards of one capo need a
 * lookup, through KeyShop::capoOfShards; the other kinds are pictured from a fixed table.
 */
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

/// The capo whose shards these are; none for the other kinds, nor for a capo whom the roster no longer has.
CapoPtr capoOf(const KeyShop::Item& item) {
    return item.type == CapoShard ? KeyShop::capoOfShards(item.capo) : nullptr;
}

/// Shards of a capo whom the roster no longer has keep the shard's own picture.
engine::Sprite pictureOf(const KeyShop::Item& item, const CapoPtr& capo) {
    if (capo) return capo->face();
    // Shards must not reach `getOfferSprite`: its table has three pictures, and their index 3
    // would throw.
    return item.type == CapoShard ? engine::Sprite("icons/shardLegendary") : getOfferSprite(item.type);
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
    // Bullets are handled here because `getInventoryItemName` throws for them. An amount of 30
    // begins the name with "30m".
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
    // The order follows OfferTypes, whose value is the index.
    constexpr std::array pictures = {"items/voucherBullets", "items/masterKey", "items/keyLegendary"};
    return pictures.at(indexOf(type));
}

std::string progressText(const KeyShop::Item& item) {
    return fmt::format("{}/{}", item.amount, KeyShop::piecesForACapo);
}

void show(const engine::Object& holder, const KeyShop::Item& item, const std::string& header) {
    holder.get<engine::Text>("HeaderText").setText(header);
    holder.get<engine::Text>("Item/AmountText").setText(localize("CapoCardCount", item.amount));
    // The count is hidden for bullets, whose header already carries the minutes.
    holder.child("Item/AmountText").setActive(item.type != InstantBullet);
    const CapoPtr capo = capoOf(item);
    holder.get<engine::Image>("Item/Image").setSprite(pictureOf(item, capo));
    // The shard overlay goes on a capo's face only; without a capo the picture is already that of
    // a shard or a key.
    holder.child("Item/Shard").setActive(capo != nullptr);
}

} // namespace game::KeyItemView
