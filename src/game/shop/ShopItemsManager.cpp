/*
 * Keeps the shop store in memory, reads and writes its file, and works out which offers and
 * deliveries are still running. `initShopItems` has to run before the values mean anything, since
 * the accessors work directly on the one shared `data` object. Deadlines pass through
 * `readDeadline` and `deadlineText`, with two tables of member pointers choosing the string for an
 * offer or a city. Apart from the creation of a new store, changes stay in memory until one of the
 * save functions is called.
 */
#include "game/shop/ShopItemsManager.h"

#include "game/foundation/saves/SaveFiles.h"
#include "game/foundation/saves/SaveHooks.h"
#include "game/foundation/saves/SaveLoadManager.h"
#include "game/foundation/saves/TutorialSettings.h"
#include "game/foundation/time/GameClock.h"
#include "platform/files/Preferences.h"

namespace game {

using engine::DateTime;

namespace {

constexpr int deliveryDays = 30;

using Deadline = std::string ShopItemsData::*;

// Pointers to members let one getter and one setter serve all these offers. An offer that is
// missing here has no deadline: reading gives `DateTime()`, setting throws.
const std::map<IAPOffers, Deadline> offerDeadlines{
    {IAPOffers::DoubleIncomeBonus, &ShopItemsData::doubleIncomeTimeStamp},
    {IAPOffers::RemoveAdsBonus, &ShopItemsData::removeAdsTimeStamp},
    {IAPOffers::StarterOfferBonus, &ShopItemsData::starterOfferTimeStamp},
    {IAPOffers::RemoveBarriersBonus, &ShopItemsData::removeBarriersTimeStamp},
    {IAPOffers::UniqueCapoOffer, &ShopItemsData::uniqueCapoTimeStamp},
    {IAPOffers::WeeklyOffer, &ShopItemsData::weeklyOfferTimeStamp},
    {IAPOffers::CapoOffer, &ShopItemsData::capoOfferTimeStamp},
    {IAPOffers::MightyCapoOffer, &ShopItemsData::mightyapoOfferTimeStamp},
    {IAPOffers::SafeOffer, &ShopItemsData::safeOfferTimeStamp},
};

const std::map<Location, Deadline> cityDeadlines{
    {Location::Location2, &ShopItemsData::chicagoTimeStamp},
    {Location::Location3, &ShopItemsData::hollywoodTimeStamp},
    {Location::Location4, &ShopItemsData::lasVegasTimeStamp},
    {Location::Location5, &ShopItemsData::miamiTimeStamp},
};

/// Deadlines are written in UTC; one that an older game wrote in local time is read as the moment it names.
DateTime readDeadline(std::string_view text) {
    // Empty or unreadable text becomes `DateTime()`, so a deadline that was never set counts as
    // long past instead of failing.
    const DateTime deadline = DateTime::parse(text).value_or(DateTime());
    return deadline.kind() == DateTime::Kind::Local ? deadline.toUtc() : deadline;
}

std::string deadlineText(DateTime deadline) {
    // The quotes are part of the stored string, in keeping with the format described at the
    // fields.
    return '"' + deadline.toIso() + '"';
}

// Constructed during static initialization, so the hook is in place without any call from the
// shop's code.
const AddSaveHooks saveHooks({.saveBeforeUpload = &ShopItemsManager::SaveShopItemsToJSON});

} // namespace

void ShopItemsManager::initShopItems() {
    if (!SaveFiles::JsonOrEncryptedFileExists(FileType::ShopItems)) {
        createNewShopItemsData();
    } else if (auto saved = SaveFiles::LoadFromJSon<ShopItemsData>(FileType::ShopItems)) {
        // Assigns into the existing object, so the references in the header stay valid. References
        // to elements of its vectors do not. When a file exists but yields no data, the store
        // keeps its present values and the file is not rewritten here.
        data = std::move(*saved);
    }
}

void ShopItemsManager::createNewShopItemsData() {
    data = {};
    // Called for its side effect: it fills the list of packs just emptied, so that the first save
    // already contains them.
    getGearPacks();
    SaveShopItemsToJSON();
}

void ShopItemsManager::SaveShopItemsToJSON() {
    SaveFiles::SaveToJSon(FileType::ShopItems, data);
}

void ShopItemsManager::saveWithGame() {
    SaveLoadManager::saveWithGame(&SaveShopItemsToJSON);
}

// Returns a reference, so that reading, adding and removing share one mapping from kind to
// counter. Nothing stops a count at 0; a caller has to check before it removes.
int& ShopItemsManager::safes(SafeRarityTypes kind) {
    switch (kind) {
    case SafeRarityTypes::NormalSafe: return normalSafes;
    case SafeRarityTypes::RareSafe: return goldenSafes;
    case SafeRarityTypes::LegendarySafe: return mysteriousSafes;
    case SafeRarityTypes::ClassSafe: return classSafes;
    default: throw std::out_of_range("rarityTypes");
    }
}

std::vector<GearPack>& ShopItemsManager::getGearPacks() {
    // Only an empty list is filled. One that has any entry is returned as it is, even if a city is
    // missing.
    if (data.gearPacks.empty()) {
        for (const Location city : cities)
            data.gearPacks.push_back({.location = city});
    }
    return data.gearPacks;
}

// Does not fill the list as `getGearPacks` does, and changes to the result do not reach the store.
GearPack ShopItemsManager::getLocationGearPack(Location city) {
    const auto pack = std::ranges::find(data.gearPacks, city, &GearPack::location);
    return pack == data.gearPacks.end() ? GearPack() : *pack;
}

void ShopItemsManager::addStamp(int amount) {
    stampsCollected += amount;
    // Any amount other than 0 ends here, having only changed the count; 0 goes on to clear the
    // card.
    if (amount != 0) return;

    stampsCollected = 0;
    stampStage1Collected = stampStage2Collected = stampStage3Collected = false;
}

bool ShopItemsManager::isLoyaltyAvailable() {
    // Compares calendar days, not hours: after a collect at 23:50 the next one is open from
    // midnight, ten minutes later.
    return loyaltyDays == 0 || GameClock::today() > DateTime(loyaltyDate).date();
}

void ShopItemsManager::addDailyDelivery() {
    platform::preferences().setInt(deliveryDaysKey, 1);
    data.dailyDelivery.endDate = GameClock::localNow().addDays(deliveryDays).ticks();
    // Dated one day back, so that the day of the purchase is not noted as already collected.
    data.dailyDelivery.lastDate = GameClock::localNow().addDays(-1).ticks();
}

void ShopItemsManager::handleDailyDelivery() {
    if (data.dailyDelivery.settle()) data.dailyDelivery = {};
}

void ShopItemsManager::handleBossMoneyDeliveries() {
    // Each delivery is settled, and the ended ones are only counted. Erasing that many from the
    // front relies on the list being oldest first: if the first of three has ended, `ended` is 1
    // and the other two stay.
    int ended = 0;
    for (BossMoneyDelivery& delivery : bossMoneyDeliveries)
        ended += delivery.settle() ? 1 : 0;
    bossMoneyDeliveries.erase(bossMoneyDeliveries.begin(), bossMoneyDeliveries.begin() + ended);
}

DateTime ShopItemsManager::getPackageTimeStamp(IAPOffers offer) {
    return offerDeadlines.contains(offer) ? readDeadline(data.*offerDeadlines.at(offer)) : DateTime();
}

void ShopItemsManager::setPackageTimeStamp(DateTime deadline, IAPOffers offer) {
    if (!offerDeadlines.contains(offer)) throw std::out_of_range("package");
    data.*offerDeadlines.at(offer) = deadlineText(deadline);
}

float ShopItemsManager::getRemainingPackageTime(IAPOffers offer) {
    // Negative once the deadline has passed, and far below zero for one that was never set, so
    // callers test for more than 0.
    return static_cast<float>((getPackageTimeStamp(offer) - GameClock::utcNow()).totalSeconds());
}

bool ShopItemsManager::isAnyPackageAvailable() {
    using enum IAPOffers;
    const auto isRunning = [](IAPOffers offer) { return getRemainingPackageTime(offer) > 0; };
    // Any value but 1 for this setting answers true before a deadline is looked at. After that,
    // only the four offers listed here count, not all that have a deadline.
    return TutorialSettings::GetInt("UniqueCapoOffer") != 1 ||
           std::ranges::any_of(std::array{DoubleIncomeBonus, SafeOffer, MightyCapoOffer, CapoOffer}, isRunning);
}

DateTime ShopItemsManager::getCityTimeStamp(Location city) {
    // `at` throws `std::out_of_range` for a location without a row in `cityDeadlines`, such as
    // `Location1`, in the getter as in the setter. This differs from offers, where only setting
    // throws.
    return readDeadline(data.*cityDeadlines.at(city));
}

void ShopItemsManager::setCityTimeStamp(DateTime deadline, Location city) {
    data.*cityDeadlines.at(city) = deadlineText(deadline);
}

float ShopItemsManager::getRemainingCityPackageTime(Location city) {
    return static_cast<float>((getCityTimeStamp(city) - GameClock::utcNow()).totalSeconds());
}

} // namespace game
