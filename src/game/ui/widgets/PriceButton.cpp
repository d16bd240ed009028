#include "game/ui/widgets/PriceButton.h"

#include "engine/scenefile/Binding.h"
#include "engine/widgets/Button.h"

#include <utility>

namespace game {

ENGINE_COMPONENT(PriceButton);

void PriceButton::describe(engine::Binding<PriceButton>& bind) {
    ENGINE_BIND(currency, label, icon, lockedWhileShort);
}

void PriceButton::setPrice(double amount) {
    setPrice(amount, priceText(currency, amount));
}

void PriceButton::setPrice(double amount, std::string_view shown) {
    price = amount;
    label->setText(std::string(shown));
    showGrey();
}

void PriceButton::setPrice(Currency paidIn, double amount) {
    if (std::exchange(currency, paidIn) != paidIn) showIcon();
    setPrice(amount);
}

void PriceButton::showInstead(std::string_view text) {
    price.reset();
    label->setText(std::string(text));
    showGrey();
}

void PriceButton::setOnSale(bool onSale) {
    isOnSale = onSale;
    showGrey();
}

bool PriceButton::canBePaid() const {
    if (!isOnSale) return false;
    return !price || game::canPay(currency, *price);
}

void PriceButton::start() {
    showIcon();
}

void PriceButton::showIcon() const {
    icon->setSprite(iconOf(currency));
}

// Asked on every frame: a comparison is cheaper than listening to every way each currency can change.
void PriceButton::lateUpdate() {
    showGrey();
}

void PriceButton::showGrey() {
    // Found at the first use: a panel may set the price from its own `onCreate`, before this one has started.
    if (!button) button = get<engine::Button>();
    if (lockedWhileShort) {
        button->setInteractable(canBePaid());
    } else {
        button->setGreyed(!canBePaid());
    }
}

} // namespace game
