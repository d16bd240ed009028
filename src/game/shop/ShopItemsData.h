/*
 * Holds the saved state of the shop as plain values. Each number and flag has a zero or false
 * default, so assigning `{}` gives the empty store with which `createNewShopItemsData` begins.
 * `ShopItemsManager` binds static references to many of these fields within one shared object,
 * which is why loading assigns to that object instead of putting another in its place. Offer and
 * city deadlines are strings, while the other dates are 64-bit numbers.
 */
#pragma once

#include "game/gear/packs/GearPack.h"
#include "game/shop/deliveries/Deliveries.h"

namespace game {

/// The file of the shop store. `ShopItemsManager` says what the fields in use mean; the others are only carried along.
struct ShopItemsData {
    bool welcomePackage = false;
    bool chocolatePackage = false;
    bool boostPackage = false;
    bool diamondPackage = false;
    bool allTimeIdleCashBoost = false;
    bool allTimeCashBoost = false;
    bool removeAds = false;
    bool blockadeRemover = false;
    bool oneTimeOffer = false;
    bool legendarySafeOffer = false;
    int boxOfDiamonds = 0;
    int basketOfDiamonds = 0;
    int bucketOfDiamonds = 0;
    int sundaeOfDiamonds = 0;
    int normalSafes = 0;
    // The count for `SafeRarityTypes::RareSafe`, despite the name; `mysteriousSafes` below is the
    // one for `LegendarySafe`.
    int goldenSafes = 0;
    int mysteriousSafes = 0;
    int classSafes = 0;
    int carOfDiamonds = 0;
    bool freeGift = false;
    bool freeBoost = false;
    bool allTimeCityBoost = false;
    bool cardPackOffer = false;
    // New deliveries belong at the end, because ended ones are removed from the front.
    std::vector<BossMoneyDelivery> bossMoneyDeliveries;
    int revolverTickets = 0;
    std::int64_t timeSinceLastLoginVezazClub = 0;
    std::int64_t vezazFamilyDate = 0;
    int vezazClubIndex = 0;
    int blockadeBashers = 0;
    bool chestOffer = false;
    // Works together with `oneTimeOfferPack`: the offer is available while this is true and that
    // one is still false.
    bool oneTimeOfferActivated = false;
    bool oneTimeOfferPack = false;
    bool capoPack = false;
    // Goes back to 0 together with the three stage flags when `addStamp` is given 0.
    int stampCollected = 0;
    bool stampStage1Collected = false;
    bool stampStage2Collected = false;
    bool stampStage3Collected = false;
    bool fastForwardBoost = false;
    int purchaseCount = 0;
    bool didFirstPurchase = false;
    // A deadline is empty, or an ISO date with its own pair of quotes.
    std::string chicagoTimeStamp;
    std::string hollywoodTimeStamp;
    std::string lasVegasTimeStamp;
    std::string miamiTimeStamp;
    std::string removeAdsTimeStamp;
    std::string removeBarriersTimeStamp;
    std::string starterOfferTimeStamp;
    std::string doubleIncomeTimeStamp;
    std::string uniqueCapoTimeStamp;
    std::string weeklyOfferTimeStamp;
    std::string capoOfferTimeStamp;
    std::string safeOfferTimeStamp;
    // `SAVED_FIELDS` and the table of offer deadlines use this same spelling, so a rename has to
    // reach both.
    std::string mightyapoOfferTimeStamp;
    bool smallCapoOffer = false;
    bool mediumCapoOffer = false;
    bool bigCapoOffer = false;
    bool giantCapoOffer = false;
    bool mightyCapoOffer = false;
    int commonCardPacks = 0;
    int rareCardPacks = 0;
    int epicCardPacks = 0;
    int legendaryCardPacks = 0;
    // Empty until `getGearPacks` first fills it with one pack for each city.
    std::vector<GearPack> gearPacks;
    bool doubleOfflineBullets = false;
    bool doubleBullets = false;
    // At 0 the loyalty reward is available whatever `loyaltyDate` says.
    int loyaltyDays = 0;
    bool doubleLoyalty = false;
    // Ticks; only the calendar day counts when it is compared with today.
    std::int64_t loyaltyDate = 0;
    int bulletSafesBought = 0;
    int legendarySafeCounter = 0;
    int bulletSafeCounter = 0;
    std::int64_t doubleLoyaltyDate = 0;
    // A default value stands for no delivery, and is put back once a delivery has run out.
    DailyDelivery dailyDelivery;
    int freeSafeCounter = 0;
    std::int64_t freeSafeDate = 0;
    bool doubleHeist = false;
    int totalAdsWatched = 0;

    // Names each field above, so a new field has to be added here too if it is to be saved.
    SAVED_FIELDS(welcomePackage, chocolatePackage, boostPackage, diamondPackage, allTimeIdleCashBoost, allTimeCashBoost,
                 removeAds, blockadeRemover, oneTimeOffer, legendarySafeOffer, boxOfDiamonds, basketOfDiamonds,
                 bucketOfDiamonds, sundaeOfDiamonds, normalSafes, goldenSafes, mysteriousSafes, classSafes,
                 carOfDiamonds, freeGift, freeBoost, allTimeCityBoost, cardPackOffer, bossMoneyDeliveries,
                 revolverTickets, timeSinceLastLoginVezazClub, vezazFamilyDate, vezazClubIndex, blockadeBashers,
                 chestOffer, oneTimeOfferActivated, oneTimeOfferPack, capoPack, stampCollected, stampStage1Collected,
                 stampStage2Collected, stampStage3Collected, fastForwardBoost, purchaseCount, didFirstPurchase,
                 chicagoTimeStamp, hollywoodTimeStamp, lasVegasTimeStamp, miamiTimeStamp, removeAdsTimeStamp,
                 removeBarriersTimeStamp, starterOfferTimeStamp, doubleIncomeTimeStamp, uniqueCapoTimeStamp,
                 weeklyOfferTimeStamp, capoOfferTimeStamp, safeOfferTimeStamp, mightyapoOfferTimeStamp, smallCapoOffer,
                 mediumCapoOffer, bigCapoOffer, giantCapoOffer, mightyCapoOffer, commonCardPacks, rareCardPacks,
                 epicCardPacks, legendaryCardPacks, gearPacks, doubleOfflineBullets, doubleBullets, loyaltyDays,
                 doubleLoyalty, loyaltyDate, bulletSafesBought, legendarySafeCounter, bulletSafeCounter,
                 doubleLoyaltyDate, dailyDelivery, freeSafeCounter, freeSafeDate, doubleHeist, totalAdsWatched)
};

} // namespace game
