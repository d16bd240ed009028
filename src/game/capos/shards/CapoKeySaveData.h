#pragma once

#include "engine/base/Record.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

/// The shards held of one capo.
struct CapoKeySave {
    std::string capo;
    int amount = 0;

    SAVED_FIELDS(capo, amount)
};

/// One of the day's offers in the key shop.
struct FightSystemShopOffer {
    /// Minutes of instant bullets, master keys, legendary keys, and shards of the capo named.
    enum class OfferTypes { InstantBullet, SpecificCapoShard, RandomCapoShard, CapoShard };

    /// In boss money. It may have a fraction, which the card, the question and the till each round in their own way.
    float cost() const { return static_cast<float>(100 - discount) / 100 * static_cast<float>(price); }
    int costOnCard() const { return price * (100 - discount) / 100; }
    bool operator==(const FightSystemShopOffer&) const = default;

    OfferTypes offerType = OfferTypes::InstantBullet;
    int amount = 0;
    /// Percent off the price.
    int discount = 0;
    int price = 0;
    std::string capo;

    SAVED_FIELDS(offerType, amount, discount, price, capo)
};

/// The file of keys, shards and the key shop's day.
struct CapoKeySaveData {
    int legendaryKeyAmount = 0;
    int masterKeyAmount = 0;
    std::vector<CapoKeySave> capoKeySave;
    /// Ticks of the offers' day. Bit 62 marks a UTC time.
    std::int64_t offerTimeStamp = 0;
    std::vector<FightSystemShopOffer> fightSystemShopOffers;
    int reRollCounter = 0;
    /// Offers have been made at least once.
    bool instantiated = false;

    SAVED_FIELDS(legendaryKeyAmount, masterKeyAmount, capoKeySave, offerTimeStamp, fightSystemShopOffers, reRollCounter,
                 instantiated)
};

} // namespace game
