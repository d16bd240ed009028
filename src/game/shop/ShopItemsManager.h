#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/State.h"
#include "game/capos/safes/SafeRarityTypes.h"
#include "game/shop/ShopItemsData.h"
#include "game/shop/offers/IAPOffers.h"

namespace game {

/// The shop store: all that the player has bought or won of the shop's goods, and the deadlines of the offers.
///
/// Every base scene reads it from its file again, and nothing here saves by itself: whoever changes it calls
/// `SaveShopItemsToJSON` at once.
class ShopItemsManager {
    static inline ShopItemsData& data = engine::state<ShopItemsData>();

public:
    /// Loads the file, or begins a new store.
    static void initShopItems();
    static void createNewShopItemsData();
    static void SaveShopItemsToJSON();
    /// The store and the game save (with the scene's, in a business) in one step, for a change that touches both, such
    /// as goods paid for with boss money: a kill leaves both or neither.
    static void saveWithGame();

    // Bought for good

    /// Every video counts as watched at once.
    static inline bool& removeads = data.removeAds;
    static inline bool& blockadeRemover = data.blockadeRemover;
    /// Double income came by a restore or as a gift. What doubles the income is `GameManager::allTimeCashBoost`.
    static inline bool& alltimecashboost = data.allTimeCashBoost;
    static inline bool& fastForwardBoost = data.fastForwardBoost;
    static inline bool& doubleBullets = data.doubleBullets;
    static inline bool& doubleOfflineBullets = data.doubleOfflineBullets;
    static inline bool& doubleHeist = data.doubleHeist;

    // Packages that have been bought

    static inline bool& welcomepackage = data.welcomePackage;
    static inline bool& legendarySafeOffer = data.legendarySafeOffer;
    static inline bool& chestOffer = data.chestOffer;
    static inline bool& capopack = data.capoPack;
    static inline bool& smallCapoOfferPack = data.smallCapoOffer;
    static inline bool& mediumCapoOfferPack = data.mediumCapoOffer;
    static inline bool& bigCapoOfferPack = data.bigCapoOffer;
    static inline bool& giantCapoOfferPack = data.giantCapoOffer;
    static inline bool& mightyCapoOfferPack = data.mightyCapoOffer;
    static inline bool& oneTimeOfferPack = data.oneTimeOfferPack;
    static inline bool& oneTimeOfferActivated = data.oneTimeOfferActivated;
    static void activateOneTimeOffer() { oneTimeOfferActivated = true; }
    static bool oneTimeOfferAvailable() { return oneTimeOfferActivated && !oneTimeOfferPack; }

    // Statistics

    static inline int& purchaseCount = data.purchaseCount;
    static inline bool& didFirstPurchase = data.didFirstPurchase;
    static inline int& totalAdsWatched = data.totalAdsWatched;
    /// The tutorial's gift has been taken.
    static inline bool& freeBoost = data.freeBoost;

    // Safes. Bullet safes are opened as they are bought, so asking for their count throws.

    static inline int& normalSafes = data.normalSafes;
    static inline int& goldenSafes = data.goldenSafes;
    static inline int& mysteriousSafes = data.mysteriousSafes;
    static inline int& classSafes = data.classSafes;
    static int getSafeAmount(SafeRarityTypes kind) { return safes(kind); }
    static void addSafe(SafeRarityTypes kind, int amount) { safes(kind) += amount; }
    static void removeSafe(SafeRarityTypes kind, int amount) { safes(kind) -= amount; }
    static bool SafesAvailable() { return normalSafes > 0 || goldenSafes > 0; }
    static void ResetMysterySafes() { goldenSafes = mysteriousSafes = 0; }

    static inline int& bulletSafesBought = data.bulletSafesBought;
    /// Safes opened since the last sure legendary.
    static inline int& legendarySafeCounter = data.legendarySafeCounter;
    static inline int& bulletSafeCounter = data.bulletSafeCounter;
    /// Safes opened for a video since `freeSafeDate`, which is local.
    static inline int& freeSafeCounter = data.freeSafeCounter;
    static inline std::int64_t& freeSafeDate = data.freeSafeDate;

    // Other things that are counted

    static inline int& revolverTickets = data.revolverTickets;
    static void addRevolverTickets(int amount) { revolverTickets += amount; }
    static void removeTicket(int amount) { revolverTickets -= amount; }
    static inline int& blockadeBashers = data.blockadeBashers;
    static void addBlockadeBasher(int amount) { blockadeBashers += amount; }
    static void removeBlockadeBasher() { --blockadeBashers; }

    static inline int& commonCardPacks = data.commonCardPacks;
    static inline int& rareCardPacks = data.rareCardPacks;
    static inline int& epicCardPacks = data.epicCardPacks;
    static inline int& legendaryCardPacks = data.legendaryCardPacks;
    /// One for each city, to be changed in place. Good until the next base scene loads.
    static std::vector<GearPack>& getGearPacks();
    /// A copy; a fresh pack of the first city where the list has none of that city.
    static GearPack getLocationGearPack(Location city);

    // The stamp card

    static inline int& stampsCollected = data.stampCollected;
    static inline bool& stampStage1Collected = data.stampStage1Collected;
    static inline bool& stampStage2Collected = data.stampStage2Collected;
    static inline bool& stampStage3Collected = data.stampStage3Collected;
    /// Zero begins a new card.
    static void addStamp(int amount);

    // The club

    /// 1 while the player is a member, else 0.
    static inline int& vezazClubIndex = data.vezazClubIndex;
    /// The membership's end, in UTC ticks; one that an older game wrote in local time is off by the zone once.
    static inline std::int64_t& vezazFamilyDate = data.vezazFamilyDate;
    /// The last collect of the members' reward.
    static inline std::int64_t& timeSinceLastLoginVezazClub = data.timeSinceLastLoginVezazClub;

    // Loyalty. Both dates are local.

    static inline int& loyaltyDays = data.loyaltyDays;
    static inline std::int64_t& loyaltyDate = data.loyaltyDate;
    static inline bool& doubleLoyalty = data.doubleLoyalty;
    static inline std::int64_t& doubleLoyaltyDate = data.doubleLoyaltyDate;
    static bool isLoyaltyAvailable();

    // Deliveries

    static DailyDelivery& GetDailyDelivery() { return data.dailyDelivery; }
    /// Thirty days from now, in place of any that is running.
    static void addDailyDelivery();
    /// After a collect: notes the day, and ends a delivery that has run out.
    static void handleDailyDelivery();
    /// The oldest first.
    static inline std::vector<BossMoneyDelivery>& bossMoneyDeliveries = data.bossMoneyDeliveries;
    static void handleBossMoneyDeliveries();

    // Deadlines. One that was never set is `DateTime()`, and long past.

    /// These three are in UTC. Setting one for an offer that has none throws.
    static engine::DateTime getPackageTimeStamp(IAPOffers offer);
    static void setPackageTimeStamp(engine::DateTime deadline, IAPOffers offer);
    static float getRemainingPackageTime(IAPOffers offer);
    static bool isAnyPackageAvailable();

    /// These three are local, and for the packages of the cities from Chicago on.
    static engine::DateTime getCityTimeStamp(Location city);
    static void setCityTimeStamp(engine::DateTime deadline, Location city);
    static float getRemainingCityPackageTime(Location city);

private:
    static int& safes(SafeRarityTypes kind);
};

} // namespace game
