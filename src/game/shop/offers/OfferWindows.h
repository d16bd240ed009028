#pragma once

#include "game/shop/offers/IAPOffers.h"

#include <chrono>
#include <string_view>

/// When the timed offers are on sale.
namespace game::OfferWindows {

inline constexpr std::chrono::seconds length = std::chrono::days(1);

/// From zero up to, but not including, a whole window.
bool isWithin(double secondsLeft);
/// Also true of an offer that never began.
bool hasPassed(IAPOffers offer);
/// Whether the player has what a timed offer sells.
bool isBought(IAPOffers offer);
/// Its window runs, and it has not been bought.
bool isOpen(IAPOffers offer);

/// For a window that begins when it is first asked about: the preference keeps that moment, in local ticks.
double secondsLeftSinceFirstSeen(std::string_view preference, std::chrono::seconds window);

} // namespace game::OfferWindows
