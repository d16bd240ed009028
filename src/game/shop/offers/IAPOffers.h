#pragma once

namespace game {

/// The offer popups. Those from `DoubleIncomeBonus` on have a deadline in the shop store.
enum class IAPOffers {
    VezazFamily,
    OneTimeOffer,
    WelcomePackage,
    ChicagoPackage,
    HollywoodPackage,
    LasVegasPackage,
    MiamiPackage,
    RemoveBlockades,
    RemoveAds,
    DoubleIncomeBonus,
    RemoveAdsBonus,
    StarterOfferBonus,
    RemoveBarriersBonus,
    UniqueCapoOffer,
    WeeklyOffer,
    CapoOffer,
    MightyCapoOffer,
    SafeOffer
};

} // namespace game
