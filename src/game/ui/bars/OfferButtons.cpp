/*
 * Drives the offer buttons in `LeftButtonPanel` from two constant tables, one of timed offers and
 * one of packs tied to a city. `start` fixes the city, hooks up the taps and moves the chain of
 * offers on. `handlePackageActivationStates` reads purchases and time stamps anew and sets
 * visibility and countdowns from them. The stamps live in `ShopItemsManager`; the component itself
 * remembers just the city.
 */
#include "game/ui/bars/OfferButtons.h"

#include "game/foundation/Foundation.h"
#include "game/foundation/saves/TutorialSettings.h"
#include "game/foundation/state/GameSceneManager.h"
#include "game/foundation/time/GameClock.h"
#include "game/shop/ShopItemsManager.h"
#include "game/shop/offers/CapoPackOfferPanelController.h"
#include "game/shop/offers/IAPOfferManager.h"
#include "game/shop/offers/OfferWindows.h"
#include "game/story/StoryQuestManager.h"

namespace game {

namespace {

using OfferWindows::hasPassed;
using OfferWindows::isBought;
using OfferWindows::isOpen;

// An open window of its own is not enough: the safe offer must also have run out without being
// bought. This fits the chain below, where an unbought `SafeOffer` opens `StarterOfferBonus`.
bool showsStarterPack(IAPOffers offer) {
    return hasPassed(IAPOffers::SafeOffer) && !isBought(IAPOffers::SafeOffer) && isOpen(offer);
}

bool showsCapoOffer(IAPOffers /*offer*/) {
    if (!platform::preferences().hasKey("BigCapoOffer") || StoryQuestManager::chapterCounter < 1) return false;
    return CapoPackOfferPanelController::isOfferAvailable();
}

struct TimedOffer {
    std::string_view button;
    IAPOffers offer;
    // Called with the row's own offer. A row that gives no third value is shown by `isOpen` alone.
    bool (*isShown)(IAPOffers) = &isOpen;
};

constexpr std::array timedOffers{
    TimedOffer{"DoubleIncomePack", IAPOffers::DoubleIncomeBonus},
    TimedOffer{"StarterPack", IAPOffers::StarterOfferBonus, &showsStarterPack},
    TimedOffer{"CapoOffer", IAPOffers::CapoOffer, &showsCapoOffer},
    TimedOffer{"UniqueCapoOffer", IAPOffers::UniqueCapoOffer},
    TimedOffer{"MightyCapoOffer", IAPOffers::MightyCapoOffer},
    TimedOffer{"SafeOffer", IAPOffers::SafeOffer},
};

struct CityPack {
    Location city;
    std::string_view button;
    IAPOffers offer;
    std::string_view boughtFlag;
    std::string_view shopPanel;
};

constexpr std::array cityPacks{
    CityPack{Location::Location2, "ChicagoPack", IAPOffers::ChicagoPackage, "ChicagoBought", "chicagopack"},
    CityPack{Location::Location3, "Hollywood Pack", IAPOffers::HollywoodPackage, "HollywoodBought", "hollywoodpack"},
    CityPack{Location::Location4, "LasVegasPack", IAPOffers::LasVegasPackage, "LasVegasBought", "lasvegaspack"},
    CityPack{Location::Location5, "MiamiPack", IAPOffers::MiamiPackage, "MiamiBought", "miamipack"},
};

/// Null for a place that has none.
const CityPack* packOf(Location city) {
    const auto* found = std::ranges::find(cityPacks, city, &CityPack::city);
    return found == cityPacks.end() ? nullptr : found;
}

void renew(IAPOffers ended, std::initializer_list<IAPOffers> followers) {
    const bool wasOpened = ShopItemsManager::getPackageTimeStamp(ended) != engine::DateTime();
    if (!wasOpened || !hasPassed(ended)) return;

    for (const IAPOffers follower : followers) {
        ShopItemsManager::setPackageTimeStamp(GameClock::utcNow().addDays(1), follower);
    }
    // Clearing the stamp makes the handover happen once: the next call finds the default date,
    // takes the offer for unopened and returns. Otherwise each call would push the followers' end
    // to a day from then.
    ShopItemsManager::setPackageTimeStamp(engine::DateTime(), ended);
    ShopItemsManager::SaveShopItemsToJSON();
}

} // namespace

ENGINE_COMPONENT(OfferButtons);

void OfferButtons::setPackageTimeStamps() {
    using enum IAPOffers;
    // Left unbought, `CapoOffer` leads to `SafeOffer`, that to `StarterOfferBonus`, and that to
    // `MightyCapoOffer`, where the chain ends. A purchase breaks it at that link.
    if (!isBought(StarterOfferBonus)) renew(StarterOfferBonus, {MightyCapoOffer});
    if (!isBought(CapoOffer)) renew(CapoOffer, {SafeOffer, MightyCapoOffer});
    if (!isBought(SafeOffer)) renew(SafeOffer, {StarterOfferBonus});
}

void OfferButtons::start() {
    city = locationOf(GameSceneManager::GetSceneId());
    for (const TimedOffer& timed : timedOffers) {
        // The handler holds a reference to the row, which stays valid because the table has static
        // storage.
        onTap(this, button(timed.button).get<engine::Button>(),
              [&timed] { IAPOfferManager::InstantiateIAPOffer(timed.offer); });
    }
    if (const CityPack* pack = packOf(city)) {
        onTap(this, button(pack->button).get<engine::Button>(), &OfferButtons::onCityPackClicked);
    }

    setPackageTimeStamps();
}

engine::Object& OfferButtons::button(std::string_view name) const {
    return child("LeftButtonPanel").child(name);
}

void OfferButtons::handlePackageActivationStates() {
    for (const TimedOffer& timed : timedOffers) {
        engine::Object& entry = button(timed.button);
        entry.setActive(timed.isShown(timed.offer));
        if (!entry.isActiveSelf()) continue;

        const float secondsLeft = std::max(ShopItemsManager::getRemainingPackageTime(timed.offer), 0.0f);
        entry.get<engine::Text>("EventText").setText(TimeSpanToString(secondsLeft));
    }
    refreshCityPack();
}

void OfferButtons::refreshCityPack() {
    const CityPack* pack = packOf(city);
    if (!pack) return;

    engine::Object& entry = button(pack->button);
    entry.setActive(TutorialSettings::GetInt(pack->boughtFlag) != 1);
    const float secondsLeft = ShopItemsManager::getRemainingCityPackageTime(city);
    // Outside that window the text keeps its last value, while the button's visibility depends on
    // the bought flag alone.
    if (OfferWindows::isWithin(secondsLeft))
        entry.get<engine::Text>("EventText").setText(TimeSpanToString(secondsLeft));
}

void OfferButtons::onCityPackClicked() {
    // The dereference relies on `start`, which hooks up this tap only where `packOf(city)` found a
    // pack; `city` does not change afterwards.
    const CityPack& pack = *packOf(city);
    if (std::chrono::duration<float>(ShopItemsManager::getRemainingCityPackageTime(city)) < OfferWindows::length) {
        IAPOfferManager::InstantiateIAPOffer(pack.offer);
    } else {
        button(pack.button).setActive(false);
        SceneChangeManager::LoadShopWithPanel(pack.shopPanel);
    }
}

} // namespace game
