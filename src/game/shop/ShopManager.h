#pragma once

#include "engine/base/State.h"
#include "engine/core/Event.h"
#include "game/shop/Pending.h"

#include <set>

namespace platform {
struct Purchase;
}

namespace game {

struct Product;

enum class CapoOffer { smallcapooffer, mediumcapooffer, bigcapooffer, bigcapooffertime, giantcapooffer };

/// The client of the in-app store: prices, purchases and their grants. Every operation is class-wide, so a purchase
/// is granted whatever has been closed meanwhile. The component belongs to the shop scene, where it shows the outcome
/// of a purchase and runs the restores that the settings ask for.
class ShopManager : public engine::Component {
public:
    static void describe(engine::Binding<ShopManager>& bind);

    /// While the purchase sheet is open, a pause of the game is no leaving.
    static inline bool& startedInAppPurchase = engine::state(false);
    /// The product whose purchase analytics will report as offered.
    static inline auto& panelToOpen = engine::state<std::string>();
    /// With the product's id, once it is granted and saved.
    static inline auto& purchaseCompleted = engine::state<engine::Event<std::string>>();

    static void InitializePurchasing();
    static bool IsInitialized() { return storeState == StoreState::Ready; }
    /// The price, such as "$4.99". A `PriceLabel` shows it with no code.
    static std::string getLocalizedText(std::string_view productId);

    /// Starts a purchase. `co_await` gives true once the product is granted and saved, and false if the purchase was
    /// refused, cancelled or failed. `onGranted` is for what a seller adds to the product, such as a drawn capo: it
    /// runs with the grant even if the seller's panel is gone, so it must not capture `this`.
    static Pending<bool> BuyPackage(std::string_view productId, std::function<void()> onGranted = {});
    static Pending<bool> BuyCapoOffer(CapoOffer offer, std::function<void()> onGranted = {});
    static std::string_view productOf(CapoOffer offer);

    /// Draws, grants, shows and saves one for nothing.
    static void getMysteryBoost();
    static void getSuperMysteryBoost();

    /// Also ends the blockade that stands in the open business.
    static void RemoveBlockades();

    static bool shopSceneOpen() { return static_cast<bool>(inShop); }
    /// Places a template over the open shop.
    static engine::Object& showInShop(std::string_view address);
    /// Tells the player in the open shop that a purchase has gone through, under that picture.
    static void congratulate(std::string_view picture);

private:
    enum class StoreState { Closed, Starting, Ready };

    void onCreate() override;
    void onDestroy() override;
    void runRequestedRestore();
    void presentPurchase(const Product& product);
    engine::Ref<engine::Object> findInShop(std::string_view name) const;

    static void OnInitialized(bool succeeded);
    static void updateMembership();
    static bool canBuy(std::string_view productId);
    static void ProcessPurchase(const platform::Purchase& purchase, const std::function<void()>& onGranted);
    static void getBoughtItem(const Product& product);
    static void showLoading(bool shown);
    static void restoreConsumables();
    static void RestorePurchases();

    static inline auto& storeState = engine::state(StoreState::Closed);
    static inline auto& underWay = engine::state<std::set<std::string, std::less<>>>();
    static inline auto& inShop = engine::state<engine::Ref<ShopManager>>();

    engine::Ref<engine::Object> shopPanel;
    engine::Ref<engine::Object> loadingPanel;
};

} // namespace game
