/*
 * Fills one row per city with its cash and its current offer, and trades cash for bullets when a
 * row's button is tapped. start() wires and fills the rows; a purchase that succeeds then
 * refreshes only its own row.
 */
#include "game/fightmodes/bullets/BulletShopPanelController.h"

#include "game/fightmodes/FirstTimeStep.h"
#include "game/fightmodes/bullets/BulletExchange.h"
#include "game/fightmodes/bullets/BulletFlight.h"
#include "game/foundation/Foundation.h"
#include "game/story/StoryQuestManager.h"
#include "game/ui/widgets/PriceButton.h"

namespace game {

using engine::Text;

namespace {

constexpr int flyingBullets = 5;
constexpr int tutorialChapter = 2;

} // namespace

ENGINE_COMPONENT(BulletShopPanelController);

void BulletShopPanelController::describe(engine::Binding<BulletShopPanelController>& bind) {
    bind.inherit<PanelControllerBase>();
    ENGINE_BIND(rows);
}

void BulletShopPanelController::start() {
    for (const Location city : cities) {
        const engine::Object& row = GetPanelForLocation(city);
        row.get<Text>("CityText").setText(cityName(city));
        // The city is captured by value, so each button keeps its own after the loop has moved on.
        onTap(this, row.get<engine::Button>("Button"), [this, city] { OnButtonClicked(city); });
        FillPanelVariables(city);
    }
    bulletShopOpen = true;
}

engine::Object& BulletShopPanelController::GetPanelForLocation(Location city) const {
    // The city with value 1 has row 0. at() throws if the scene lists fewer rows than there are
    // cities.
    return *rows.at(static_cast<std::size_t>(city) - 1);
}

void BulletShopPanelController::FillPanelVariables(Location city) const {
    const engine::Object& row = GetPanelForLocation(city);
    const auto offer = BulletExchange::offerOf(city);
    const std::string soldOut = localize("ExchangeSoldOut");
    row.get<Text>("CurrencyText").setText(GameManager::getCashMoney(city).ToString());
    row.get<Text>("DurationText").setText(offer ? "+" + shortAmount(offer->amount) : soldOut);
    auto& price = row.get<PriceButton>("Button");
    // Without an offer there is no cost to read, so the button shows the sold-out text and goes
    // off sale.
    offer ? price.setPrice(offer->cost) : price.showInstead(soldOut);
    price.setOnSale(offer.has_value());
}

void BulletShopPanelController::OnButtonClicked(Location city) const {
    if (!BulletExchange::buy(city)) return;

    TrackBulletExchange();
    // The purchase has changed both the cash and the offer, so the row is read afresh.
    FillPanelVariables(city);
    flyBullets(flyingBullets, GetPanelForLocation(city));
}

void BulletShopPanelController::TrackBulletExchange() {
    if (StoryQuestManager::chapterCounter == tutorialChapter) reportFirstTime(TutorialStep::CashToBulletsExchanged);
}

} // namespace game
