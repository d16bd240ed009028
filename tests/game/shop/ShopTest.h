#pragma once

#include "game/foundation/Foundation.h"
#include "game/shop/ShopItemsManager.h"
#include "game/shop/ShopManager.h"
#include "platform/store/Store.h"
#include "support/GameTest.h"

namespace game {

/// A new game with a ready store, on a bare base scene.
class ShopTest : public support::GameTest {
protected:
    ShopTest() { openBase(); }

    static void openBase();
    static void openShop(std::string_view panelToOpen = {});
    /// Buys with no purchase sheet.
    static void buy(std::string_view productId,
                    platform::PurchaseOutcome outcome = platform::PurchaseOutcome::Completed);
    static void passHours(double hours) { engine::clock().shift(engine::TimeSpan::fromHours(hours)); }

    /// Scrolls to it if need be, taps it, and lets whatever it opens settle.
    void tap(const std::string& path);
    /// Taps a button that starts a purchase, and then Buy on the sheet.
    void buyThrough(const std::string& button);

    /// All that the save files hold beyond a new game's, as sorted entries such as "bossMoney=500". Power-ups and
    /// vouchers read "name:amount:seconds", and a date counts its hours from now.
    static std::vector<std::string> savedGains();
};

} // namespace game
