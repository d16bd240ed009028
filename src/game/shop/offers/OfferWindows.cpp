/*
 * Decides whether an offer is on sale by combining its remaining time with what the player owns.
 * The times come from the shop store, the ownership from shop, game and tutorial state. Windows
 * that begin on first sight are kept apart, with their start in a preference.
 */
#include "game/shop/offers/OfferWindows.h"

#include "game/foundation/saves/TutorialSettings.h"
#include "game/foundation/state/GameManager.h"
#include "game/shop/ShopItemsManager.h"
#include "platform/files/Preferences.h"

#include "game/foundation/time/StoredTime.h"
#include <charconv>

namespace game::OfferWindows {

bool isWithin(double secondsLeft) {
    // With a window of 86400 seconds, 0 and 86399 are inside, while -1 and 86400 are not.
    return secondsLeft >= 0 && std::chrono::duration<double>(secondsLeft) < length;
}

bool hasPassed(IAPOffers offer) {
    // Exactly zero has not passed yet, in step with isWithin.
    return ShopItemsManager::getRemainingPackageTime(offer) < 0;
}

bool isBought(IAPOffers offer) {
    switch (offer) {
    case IAPOffers::DoubleIncomeBonus: return GameManager::allTimeCashBoost;
    case IAPOffers::RemoveAdsBonus: return ShopItemsManager::removeads;
    case IAPOffers::RemoveBlockades: return ShopItemsManager::blockadeRemover;
    case IAPOffers::CapoOffer: return ShopItemsManager::bigCapoOfferPack;
    case IAPOffers::MightyCapoOffer: return ShopItemsManager::mightyCapoOfferPack;
    case IAPOffers::UniqueCapoOffer: return TutorialSettings::GetInt("UniqueCapoOffer") == 1;
    case IAPOffers::StarterOfferBonus: return TutorialSettings::GetInt("StarterOffer") == 1;
    case IAPOffers::SafeOffer: return TutorialSettings::GetInt("SafeOffer") == 1;
    default: throw std::invalid_argument("that offer is not one of the timed ones");
    }
}

bool isOpen(IAPOffers offer) {
    return isWithin(ShopItemsManager::getRemainingPackageTime(offer)) && !isBought(offer);
}

double secondsLeftSinceFirstSeen(std::string_view preference, std::chrono::seconds window) {
    const StoredTime firstSeen{preference};
    // The first call stores the present and returns about the whole window. Six hours later a
    // day's window has 86400 - 21600 = 64800 seconds left, and after its end the result is
    // negative.
    if (!firstSeen.isSet()) firstSeen.setToNow();
    // A text that is no number leaves the start at the earliest date, so that the window is over.
    return static_cast<double>(window.count()) - firstSeen.elapsedSpan().totalSeconds();
}

} // namespace game::OfferWindows
