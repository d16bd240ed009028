/*
 * Opens the platform store, starts purchases and carries each paid one through to its grant.
 * Purchases and restores are refused until storeState is Ready, which OnInitialized sets.
 * BuyPackage keeps a product in underWay until the store answers; ProcessPurchase then grants it,
 * saves, and only afterwards shows it, raises purchaseCompleted and informs analytics. This state
 * is class-wide, and inShop tells whether a shop is open to show anything in, so a grant does not
 * depend on one.
 */
#include "game/shop/ShopManager.h"

#include "game/capos/shards/CapoKeyManager.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/saves/SecurePlayerPrefs.h"
#include "game/foundation/saves/TutorialSettings.h"
#include "game/foundation/state/GameSceneManager.h"
#include "game/foundation/time/GameClock.h"
#include "game/idle/IdleManager.h"
#include "game/idle/floors/BlockadeController.h"
#include "game/shop/ShopItemsManager.h"
#include "game/shop/catalogue/Products.h"
#include "game/shop/catalogue/PurchaseReport.h"
#include "game/shop/mystery/MysteryBoost.h"
#include "game/ui/panels/MessageSceneController.h"
#include "platform/desktop/Device.h"
#include "platform/store/Store.h"

namespace game {
namespace {

/// One stamp short of each reward, the card shows itself.
constexpr std::array teasingStampCounts{2, 5, 9};
constexpr std::string_view unknownPriceKey = "1814";

bool isOwned(std::string_view productId) {
    const auto product = platform::store().find(productId);
    return product && product->owned;
}

bool takeRequest(std::string_view key) {
    // The key's presence is the request and its value is not read. Deleting it makes the request
    // run once, though runRequestedRestore keeps asking.
    const bool isRequested = platform::preferences().hasKey(key);
    platform::preferences().deleteKey(key);
    return isRequested;
}

void saveAllThatIsSold() {
    ShopItemsManager::saveWithGame();
    TutorialSettings::Save();
    CapoKeyManager::saveToJson();
    platform::preferences().save();
}

} // namespace

ENGINE_COMPONENT(ShopManager);

void ShopManager::describe(engine::Binding<ShopManager>& bind) {
    ENGINE_BIND(shopPanel, loadingPanel);
}

void ShopManager::InitializePurchasing() {
    // Only Closed passes, so the catalogue is not registered twice, while a failed start, which
    // OnInitialized puts back to Closed, is tried again when a shop next opens. Starting is set
    // before the store is called, since a later assignment would overwrite an answer that came at
    // once.
    if (storeState != StoreState::Closed) return;
    storeState = StoreState::Starting;

    std::vector<platform::ProductDefinition> catalogue;
    for (const Product& product : products()) {
        using enum platform::ProductKind;
        catalogue.push_back({std::string(product.id), product.isForGood ? NonConsumable : Consumable});
    }
    platform::store().initialise(catalogue, &OnInitialized);
}

void ShopManager::OnInitialized(bool succeeded) {
    storeState = succeeded ? StoreState::Ready : StoreState::Closed;
    if (succeeded)
        updateMembership();
    else
        VexLogger::Error("ShopManager.OnInitializeFailed InitializationFailureReason:PurchasingUnavailable");
}

void ShopManager::updateMembership() {
    // The exact tick of the date still counts as membership. The exchange stores the new index and
    // hands back the old, so only a change is saved: with 0 stored and a date ahead, 0 != 1 saves.
    const int index = ShopItemsManager::vezazFamilyDate >= GameClock::utcNow().ticks() ? 1 : 0;
    if (std::exchange(ShopItemsManager::vezazClubIndex, index) != index) ShopItemsManager::SaveShopItemsToJSON();
}

std::string ShopManager::getLocalizedText(std::string_view productId) {
    if (!IsInitialized()) return localize(unknownPriceKey);

    const auto product = platform::store().find(productId);
    if (product && product->available) return product->priceText;
    VexLogger::Error("No pricetag!");
    return localize(unknownPriceKey);
}

bool ShopManager::canBuy(std::string_view productId) {
    if (!IsInitialized()) {
        VexLogger::Debug("BuyProductID FAIL. Not initialized.");
        return false;
    }

    const auto listed = platform::store().find(productId);
    // The store's listing is tested first, so productWithId sees only ids that the store offers.
    // The underWay test refuses a second tap while the same product is unanswered; other products
    // may still be bought.
    if (listed && listed->available && !productWithId(productId).isSoldOut() && !underWay.contains(productId))
        return true;
    VexLogger::Debug(
        "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
    return false;
}

Pending<bool> ShopManager::BuyPackage(std::string_view productId, std::function<void()> onGranted) {
    if (!canBuy(productId)) return false;

    underWay.emplace(productId);
    startedInAppPurchase = true;
    showLoading(true);

    Pending<bool> bought;
    platform::store().purchase(productId, [bought, onGranted](const platform::Purchase& purchase) {
        underWay.erase(purchase.product.id);
        // With two purchases under way, the first answer leaves one in the set, so the flag and
        // the loading panel stay on until the second.
        startedInAppPurchase = !underWay.empty();
        showLoading(startedInAppPurchase);

        const bool isPaid = purchase.outcome == platform::PurchaseOutcome::Completed;
        bought.settle(isPaid);
        if (isPaid)
            ProcessPurchase(purchase, onGranted);
        else if (shopSceneOpen())
            showInShop("ValidationFailedPanel");
    });
    return bought;
}

std::string_view ShopManager::productOf(CapoOffer offer) {
    // The order must follow CapoOffer, whose value is the index: bigcapooffertime is 3 and gives
    // "bigcapooffertimetest". The views point at literals and so outlive the array.
    constexpr std::array ids{"smallcapooffertest", "mediumcapooffertest", "bigcapooffertest", "bigcapooffertimetest",
                             "giantcapooffer"};
    return ids.at(static_cast<std::size_t>(offer));
}

Pending<bool> ShopManager::BuyCapoOffer(CapoOffer offer, std::function<void()> onGranted) {
    return BuyPackage(productOf(offer), std::move(onGranted));
}

void ShopManager::ProcessPurchase(const platform::Purchase& purchase, const std::function<void()>& onGranted) {
    const Product& product = productWithId(purchase.product.id);
    // Read before getBoughtItem, which sets didFirstPurchase to true.
    const bool isFirst = !ShopItemsManager::didFirstPurchase;

    {
        // The batch spans the grant, the seller's addition and the saves. onGranted has to come
        // before saveAllThatIsSold, or what it adds would miss this save.
        const SaveBatch batch;
        getBoughtItem(product);
        if (onGranted) engine::guarded("purchase", onGranted);
        saveAllThatIsSold();
    }

    if (inShop) inShop->presentPurchase(product);
    if (inShop && isFirst) showInShop("FreeCapoCongrat");
    purchaseCompleted(purchase.product.id);
    // The exchange clears panelToOpen whichever product was bought, so an offer is credited to
    // this purchase or to none later.
    passInAppPurchaseToEventTracker(purchase, std::exchange(panelToOpen, {}) == product.id);
}

void ShopManager::getBoughtItem(const Product& product) {
    product.grant();

    // The collection hands the capo over when it next loads.
    if (!ShopItemsManager::didFirstPurchase) platform::preferences().setInt("BrunoTessaro", 1);
    ShopItemsManager::didFirstPurchase = true;
    ++ShopItemsManager::purchaseCount;
}

void ShopManager::presentPurchase(const Product& product) {
    const ShopDisplay& display = product.inShop;
    if (display.congratulates) congratulate(product.goods.size() == 1 ? product.goods.front().picture() : "shop/gift");
    if (const auto popup = findInShop(std::string(display.popup) + "(Clone)")) popup->destroy();
    if (const auto tile = findInShop(display.tile)) tile->setActive(false);
    if (std::ranges::count(teasingStampCounts, ShopItemsManager::stampsCollected) > 0) showInShop("StampCardPanel");
}

/// Tabs that are hidden are searched too.
engine::Ref<engine::Object> ShopManager::findInShop(std::string_view name) const {
    // The vector is a stack, so the walk is depth first from the last child: for A and B, where B
    // holds C, the order is B, C, A. Where names repeat, the first match in that order wins.
    // shopPanel itself is not tested.
    std::vector<engine::Ref<engine::Object>> open = shopPanel->children();
    while (!open.empty()) {
        const auto next = open.back();
        open.pop_back();
        if (next->name() == name) return next;
        std::ranges::copy(next->children(), std::back_inserter(open));
    }
    return nullptr;
}

engine::Object& ShopManager::showInShop(std::string_view address) {
    // Needs an open shop, since inShop is followed without a test; callers check shopSceneOpen or
    // inShop first.
    return engine::instantiate(address, inShop->shopPanel);
}

void ShopManager::congratulate(std::string_view picture) {
    showInShop("ShopCongratulationPanel").get<engine::Image>("Content/Picture/Image").setSprite(picture);
    playSound("reward");
}

void ShopManager::showLoading(bool shown) {
    if (!inShop) return;
    inShop->loadingPanel->setActive(shown);
    inShop->loadingPanel->moveToFront();
}

void ShopManager::getMysteryBoost() {
    MysteryBoost::open(MysteryBoost::Kind::Normal);
}

void ShopManager::getSuperMysteryBoost() {
    // A free one uses SuperGift, while Goods::grant opens a bought one as Super.
    MysteryBoost::open(MysteryBoost::Kind::SuperGift);
}

void ShopManager::RemoveBlockades() {
    const auto business = findScripts<GameSceneManager>();
    if (!business) return;

    const bool mayBeBlocked = business->isBlockadeStage1() || business->isBlockadeStage2();
    if (mayBeBlocked && IdleManager::current()) BlockadeController::GetInstance().Unblock();
    ShopItemsManager::blockadeRemover = true;
}

void ShopManager::onCreate() {
    inShop = this;
    InitializePurchasing();
    // A store left ready by an earlier visit will not call OnInitialized again, so membership is
    // refreshed here.
    if (IsInitialized()) updateMembership();

    // The first look comes before the tabs decide what is still on sale.
    runRequestedRestore();
    every(1, [this] { runRequestedRestore(); });
}

void ShopManager::onDestroy() {
    // A newer shop may already have put itself in inShop, and its entry must survive the end of
    // this one.
    if (inShop.get() == this) inShop = nullptr;
    startedInAppPurchase = false;
}

void ShopManager::runRequestedRestore() {
    // Returning before takeRequest keeps the requests stored until the store is ready to answer
    // them.
    if (!IsInitialized()) return;
    if (takeRequest("StartIphoneRestorePurchases")) RestorePurchases();
    if (takeRequest("StartConsumableRestore")) restoreConsumables();
}

void ShopManager::restoreConsumables() {
    // Sets flags and no counts, so restoring twice changes nothing more. A product that is not
    // owned leaves its flag as it was, and one save at the end covers all three.
    if (isOwned("removeads")) {
        ShopItemsManager::removeads = true;
        VexLogger::Error("Remove Ads restored");
    }
    if (isOwned("removebarriers")) {
        ShopItemsManager::blockadeRemover = true;
        VexLogger::Error("Remove barriers restored");
    }
    if (isOwned("doubleincome")) {
        ShopItemsManager::alltimecashboost = true;
        GameManager::allTimeCashBoost = GameManager::allTimeIdleCashBoost = true;
        VexLogger::Error("Double income restored");
    }
    ShopItemsManager::saveWithGame();
}

/// Only stores that keep a list of transactions can replay them, and the desktop's keeps none.
void ShopManager::RestorePurchases() {
    if (SecurePlayerPrefs::HasKey("PurchasedAlreadyRestored"))
        MessageSceneController::startMessageScene(localize("PurchasesAlreadyRestored"));
    else
        MessageSceneController::startMessageScene(localize("RestoreNotSupported", platform::Device::platformName));
}

} // namespace game
