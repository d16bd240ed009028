#pragma once

#include "engine/core/Component.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "game/shop/Currency.h"

#include <optional>
#include <string_view>

namespace engine {
class Button;
}

namespace game {

/// The kit's price button, for a price in one of the game's currencies. It stands beside its currency's icon and looks
/// grey for as long as the player cannot pay it, whatever changes the wallet. It still takes the tap, so that what the
/// button leads to can tell the player what is missing, unless its scene file has it `lockedWhileShort`: then it takes
/// no tap while it looks grey.
class PriceButton : public engine::Component {
public:
    static void describe(engine::Binding<PriceButton>& bind);

    void setPrice(double amount);
    void setPrice(Currency paidIn, double amount);
    /// A price that its panel writes in a way of its own.
    void setPrice(double amount, std::string_view shown);
    /// A text in place of a price, such as a stock that the player holds or a wait, which no wallet greys.
    void showInstead(std::string_view text);
    /// Off sale, as a skill still locked or a level past the last, the button looks grey whatever the wallet holds.
    void setOnSale(bool onSale);
    /// On sale, with a price that the wallet holds or with a text in its place.
    bool canBePaid() const;

private:
    void start() override;
    void lateUpdate() override;
    void showIcon() const;
    void showGrey();

    Currency currency = Currency::BossMoney;
    std::optional<double> price;
    bool isOnSale = true;
    bool lockedWhileShort = false;
    engine::Ref<engine::Text> label;
    engine::Ref<engine::Image> icon;
    /// Its object's own, which it greys on every frame.
    engine::Ref<engine::Button> button;
};

} // namespace game
