#include "game/capos/shards/KeyItemView.h"

#include "game/foundation/Foundation.h"

#include <array>

namespace game::KeyItemView {

using enum FightSystemShopOffer::OfferTypes;

std::string getOfferName(const KeyShop::Item& item) {
    if (item.type == InstantBullet) return fmt::format("{}m {}", item.amount, localize("1658"));
    if (item.type == CapoShard) return item.capo + " " + localize("1665");
    return localize(item.type == SpecificCapoShard ? "1661" : "1660");
}

std::string getCollectText(const KeyShop::Item& item) {
    const std::string reward =
        item.type == CapoShard ? item.capo : localize(item.type == SpecificCapoShard ? "1663" : "1662");
    return localize("1664") + " " + reward;
}

std::string progressText(const KeyShop::Item& item) {
    return fmt::format("{}/{}", item.amount, KeyShop::piecesForACapo);
}

void show(const engine::Object& holder, const KeyShop::Item& item) {
    constexpr std::array pictures = {"items/voucherBullets", "items/masterKey", "items/keyLegendary",
                                     "icons/shardLegendary"};
    const CapoPtr capo = item.type == CapoShard ? KeyShop::capoOfShards(item.capo) : nullptr;
    holder.get<engine::Text>("HeaderText").setText(getOfferName(item));
    holder.get<engine::Text>("Item/AmountText").setText(localize("CapoCardCount", item.amount));
    holder.child("Item/AmountText").setActive(item.type != InstantBullet);
    holder.get<engine::Image>("Item/Image")
        .setSprite(capo ? capo->face() : engine::Sprite(pictures.at(static_cast<std::size_t>(item.type))));
    holder.child("Item/Shard").setActive(capo != nullptr);
}

} // namespace game::KeyItemView
