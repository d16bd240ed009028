/*
 * Opens offer popups and the list of offers, but only while a single scene is loaded. A request
 * for one offer becomes a routine that waits for that moment, whereas the list is tried on each
 * update until its one chance is used. The one-time offer takes another path: spending boss money
 * activates it, saves, and loads its scene on top.
 */
#include "game/shop/offers/IAPOfferManager.h"

#include "game/foundation/Foundation.h"
#include "game/shop/ShopItemsManager.h"
#include "game/shop/offers/server/RequestShopOffers.h"

namespace game {
namespace {

/// The one-time offer has none: it is a scene.
const std::map<IAPOffers, std::string> templateNames{
    {IAPOffers::VezazFamily, "FamilyMembership"},
    {IAPOffers::WelcomePackage, "WelcomePack"},
    {IAPOffers::ChicagoPackage, "ChicagoPackage"},
    {IAPOffers::HollywoodPackage, "HollywoodPackage"},
    {IAPOffers::LasVegasPackage, "LasVegasPackage"},
    {IAPOffers::MiamiPackage, "MiamiPackage"},
    {IAPOffers::RemoveBlockades, "BlockadePackage"},
    {IAPOffers::RemoveAds, "RemoveAds"},
    {IAPOffers::DoubleIncomeBonus, "DoubleIncomePackage"},
    {IAPOffers::RemoveAdsBonus, "RemoveAdsBonus"},
    {IAPOffers::StarterOfferBonus, "StarterOffer"},
    {IAPOffers::RemoveBarriersBonus, "BlockadePackBonus"},
    {IAPOffers::UniqueCapoOffer, "UniqueCapoOffer"},
    {IAPOffers::WeeklyOffer, "WeeklyOffer"},
    {IAPOffers::CapoOffer, "CapoOfferPackage"},
    {IAPOffers::MightyCapoOffer, "MightyCapoOffer"},
    {IAPOffers::SafeOffer, "SafeOffer"},
};

// Additive scenes raise the count, so anything above one means that something lies over the
// screen.
bool isUncovered() {
    return engine::scenes().count() == 1;
}

} // namespace

ENGINE_COMPONENT(IAPOfferManager);

void IAPOfferManager::describe(engine::Binding<IAPOfferManager>& bind) {
    ENGINE_BIND(offerParent);
}

void IAPOfferManager::InstantiateIAPOffer(IAPOffers offer) {
    const auto manager = findScripts<IAPOfferManager>();
    // With no manager present the request is dropped. The one-time offer has to leave here too,
    // since the lookup below throws for a missing key.
    if (!manager || offer == IAPOffers::OneTimeOffer) return;

    manager->run(manager->openWhenUncovered("shop/offers/" + templateNames.at(offer)));
}

void IAPOfferManager::onBossMoneySpent() {
    if (!allowedToBringUpTimelimitedOffer) return;
    if (ShopItemsManager::oneTimeOfferPack || ShopItemsManager::oneTimeOfferActivated) return;

    ShopItemsManager::activateOneTimeOffer();
    ShopItemsManager::SaveShopItemsToJSON();
    SceneChangeManager::LoadSceneAdditive("OneTimeOffer");
}

void IAPOfferManager::start() {
    RequestShopOffers::GetInstance().getShopOffers(*this);
}

void IAPOfferManager::update() {
    // A covered screen only postpones the list, because this returns before the chance is marked
    // as used.
    if (!newSessionStarted || !allowedToBringUpOfferPanel || offerPanelAlreadyInstantiated || !isUncovered()) return;

    // The run's one chance is used up even if there is nothing to show.
    offerPanelAlreadyInstantiated = true;
    allowedToBringUpOfferPanel = false;
    if (ShopItemsManager::isAnyPackageAvailable()) engine::instantiate("shop/offers/OfferPanel", *offerParent);
}

// The address is taken by value because the routine outlives the call that built the string.
engine::Routine IAPOfferManager::openWhenUncovered(std::string address) {
    co_await engine::until(&isUncovered);
    engine::instantiate(address, *offerParent);
}

} // namespace game
