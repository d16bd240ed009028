#pragma once

#include "game/capos/collection/Capo.h"
#include "game/capos/shards/CapoKeySaveData.h"

/// The rules of the key and shard shop. Whatever changes something has saved it when it returns.
namespace game::KeyShop {

inline constexpr int piecesForACapo = 60;
inline constexpr int reRollsADay = 3;

/// Some keys, shards or minutes of instant bullets, on offer or held.
struct Item {
    FightSystemShopOffer::OfferTypes type{};
    int amount = 0;
    std::string capo;
};

/// Whether a new UTC day has begun since the offers were made.
bool resetOffers();
/// Makes new offers if the UTC day has changed or there have never been any. Tells whether it did.
bool renewOffersIfDue();
double secondsUntilNewOffers();
/// False when the offer is gone or the boss money is short.
bool buyOffer(const FightSystemShopOffer& offer);

int reRollsLeft();
int getCostForReRoll();
bool reRoll();

/// Master keys, legendary keys, then shards.
std::vector<Item> inventory();
/// The capo whose shards go by that name; the player's own, if a nickname is taken twice.
CapoPtr capoOfShards(std::string_view name);
/// Gives sixty for a capo, which for master keys is `chosen`. Empty, with no change, when there are too few.
std::optional<CapoGrant> redeem(const Item& item, const CapoPtr& chosen = nullptr);

} // namespace game::KeyShop
