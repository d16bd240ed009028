/*
 * Sells skill points of each city for boss money or that city's cash. A tap on a tile's price
 * leads to askToBuy, which checks the balance and fills the confirm panel; the panel's button then
 * runs buySkillPoint, which takes the money, adds the points, saves and refreshes the tiles. Each
 * step works the price out again from the offer and the currency, so no amount is carried along.
 */
#include "game/shop/tabs/ShopPanelController.h"

#include "game/foundation/Foundation.h"
#include "game/progression/skills/SkillPayments.h"
#include "game/progression/skills/SkillTreeManager.h"
#include "game/shop/Payments.h"
#include "game/ui/widgets/PriceButton.h"

namespace game {
namespace {

constexpr std::array scenesThatShowGoods{"CardCraftScene", "RevolverScene", "ChristmasEvent", "SuperManagerInventory"};

int pointsOwned(Location city) {
    return SkillTreeManager::getSkillpoints(SkilltreeInfo::getSkillColorFromLocation(city));
}

} // namespace

ENGINE_COMPONENT(ShopPanelController);

void ShopPanelController::describe(engine::Binding<ShopPanelController>& bind) {
    ENGINE_BIND(offers);
}

void ShopPanelController::Offer::describe(engine::Binding<Offer>& bind) {
    ENGINE_BIND(tile, confirmPanel, city, points);
}

double ShopPanelController::Offer::price(Currency currency) const {
    if (currency == Currency::BossMoney) return SkillTreeManager::getBossMoneyNeededToBuy(points);
    return SkillTreeManager::getCashMoneyNeededToBuy(points, SkilltreeInfo::getSkillColorFromLocation(city));
}

void ShopPanelController::start() {
    // The handlers refer to the elements of offers themselves, not to copies, so the vector must
    // keep its size and place once this has run.
    for (const Offer& offer : offers) {
        const auto& tile = *offer.tile;
        onTap(this, tile.get<engine::Button>("ButtonBossMoney"), [&] { askToBuy(offer, Currency::BossMoney); });
        onTap(this, tile.get<engine::Button>("ButtonCash"), [&] { askToBuy(offer, cashOf(offer.city)); });
    }
}

// The numbers on the tiles are snapshots, so this runs whenever the tab is enabled and again after
// a purchase.
void ShopPanelController::fillTiles() const {
    for (const Offer& offer : offers) {
        offer.tile->get<engine::Text>("YouHaveTextSkill").setText(std::to_string(pointsOwned(offer.city)));
        offer.tile->get<engine::Text>("YouHaveTextCash").setText(GameManager::getCashMoney(offer.city).ToString());

        for (const auto& [name, currency] :
             {std::pair{"ButtonBossMoney", Currency::BossMoney}, std::pair{"ButtonCash", cashOf(offer.city)}})
            offer.tile->get<PriceButton>(name).setPrice(currency, offer.price(currency));
    }
}

void ShopPanelController::askToBuy(const Offer& offer, Currency currency) {
    // An offer that is too dear ends here with the notice for its currency, and the confirm panel
    // stays as it was.
    if (!canPay(currency, offer.price(currency))) {
        currency == Currency::BossMoney ? showNotEnoughBossMoney() : showNotEnoughCash();
        return;
    }

    engine::Object& panel = *offer.confirmPanel;
    panel.get<engine::Image>("Content/Panel/Amount/Bills").setSprite(iconOf(currency));
    panel.get<engine::Text>("Content/Panel/Amount").setText(priceText(currency, offer.price(currency)));
    panel.setActive(true);

    auto& button = panel.get<engine::Button>("Content/Button");
    // The panel outlives a single question. Without this, handlers of earlier questions would stay
    // on the button and one tap would buy those offers too.
    button.onClick.removeAll();
    onTap(this, button, [this, &offer, currency] { buySkillPoint(offer, currency); });
}

void ShopPanelController::buySkillPoint(const Offer& offer, Currency currency) const {
    if (currency == Currency::BossMoney)
        GameManager::removeBossMoney(offer.price(currency), BossMoneyPurchase::Skillpoints);
    else
        GameManager::removeCashMoneyInLocation(offer.price(currency), offer.city);
    SkillTreeManager::addSkillpoints(SkilltreeInfo::getSkillColorFromLocation(offer.city), offer.points);
    // Saved only after both the payment and the points are booked, so that the two go together.
    SkillPayments::save();

    playSound("coin");
    offer.confirmPanel->setActive(false);
    fillTiles();
}

void ShopPanelController::possibleReloadOfScenesAfterClosingShop() {
    // Position 0 is passed over, as only scenes loaded on top of the first are candidates.
    for (int position = 1; position < engine::scenes().count(); ++position) {
        const std::string sceneName = engine::scenes().at(position).name();
        if (std::ranges::count(scenesThatShowGoods, sceneName) == 0) continue;

        // The search ends with the first match, because this call unloads the additive scenes that
        // the loop is walking through.
        SceneChangeManager::UnloadAllAdditiveScenesAndLoadNewAdditive(sceneName);
        return;
    }
}

} // namespace game
