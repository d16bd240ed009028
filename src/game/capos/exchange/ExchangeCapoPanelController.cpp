/*
 * Runs the exchange screen around one CapoExchange, which holds the chosen target and the offered
 * cards. Taps on target cards, spare cards and remove buttons change that object and then call
 * refresh, which draws captions, bar and button from it. The exchange button opens an overview,
 * and confirming there makes the trade, shows the capo won and rebuilds the spare cards, whose
 * amounts have changed.
 */
#include "game/capos/exchange/ExchangeCapoPanelController.h"

#include "game/capos/cards/CapoCard.h"
#include "game/capos/cards/CapoLooks.h"
#include "game/capos/collection/CapoManager.h"
#include "game/capos/inventory/CapoInventoryController.h"
#include "game/foundation/Foundation.h"

#include <algorithm>

namespace game {

using engine::Button;
using engine::Text;

ENGINE_COMPONENT(ExchangeCapoPanelController);

namespace {

// Takes its list by value, so sorting leaves the collection and the offer in their own order;
// capos of equal rarity keep their places.
CapoList leastFirst(CapoList capos) {
    std::ranges::stable_sort(capos, {}, &Capo::capoRarityType);
    return capos;
}

} // namespace

void ExchangeCapoPanelController::describe(engine::Binding<ExchangeCapoPanelController>& bind) {
    bind.inherit<PanelControllerBase>();
    ENGINE_BIND(onExchangePanelButtonClicked);
}

void ExchangeCapoPanelController::start() {
    for (const auto rarity :
         {Capo::CapoRarityType::Rare, Capo::CapoRarityType::Epic, Capo::CapoRarityType::Legendary}) {
        auto& card = get<CapoCard>("InfoPanel/Values/" + CapoLooks::styleOf(rarity));
        card.showAny(rarity, Capo::CapoClass::None);
        card.setCaption(localize("CapoExchangePoints", CapoExchange::getAmountToAdd(rarity)));
    }
    onTap(this, "ExchangeOverviewPanel/ExchangeButton", &ExchangeCapoPanelController::onExchangeButtonClicked);
    onTap(this, "SuccessPanel/ClaimButton", &ExchangeCapoPanelController::closeSuccessPanel);
    listTargets();
    setAvaiableCapoList();
}

void ExchangeCapoPanelController::OnExitButtonClicked() {
    CapoInventoryController::resetCapoList();
    closePanel();
}

void ExchangeCapoPanelController::listTargets() {
    for (const CapoExchange::Target& target : CapoExchange::targets()) {
        CapoCard& card = CapoCard::addTo(child("ExchangePanel/Targets"));
        card.showAny(target.rarity, target.capoClass);
        card.setBadge(std::to_string(target.points));
        // The handler outlives this loop, so it keeps its own copy of the target and a Ref to the
        // card.
        card.button().onClick.add(this,
                                  [this, target, chosen = engine::Ref(card)] { onCapoCardClicked(target, chosen); });
        targetCards.emplace_back(card);
    }
}

void ExchangeCapoPanelController::onCapoCardClicked(const CapoExchange::Target& target, engine::Ref<CapoCard> card) {
    exchange.choose(target);
    highlightTarget(card);
    refresh();
}

void ExchangeCapoPanelController::onCardClicked(const CapoPtr& capo) {
    exchange.add(capo);
    refresh();
}

void ExchangeCapoPanelController::onRemoveCapoButtonClicked(const CapoPtr& capo) {
    exchange.remove(capo);
    refresh();
}

void ExchangeCapoPanelController::closeSuccessPanel() {
    get<PanelControllerBase>("SuccessPanel").closePanel();
}

// A null card clears the choice: nothing is highlighted and nothing is grey.
void ExchangeCapoPanelController::highlightTarget(engine::Ref<CapoCard> chosen) {
    for (const auto& card : targetCards) {
        card->setHighlighted(card == chosen);
        card->setGrey(chosen && card != chosen);
    }
}

void ExchangeCapoPanelController::setAvaiableCapoList() {
    engine::Object& grid = child("ExchangePanel/AvailableCaposPanel/Scroll View/Viewport/Content");
    grid.destroyChildren();
    // The entries refer to the cards just destroyed, so they must go before refresh walks the
    // list.
    spareCards.clear();
    for (const CapoPtr& capo : leastFirst(CapoManager::ownedCapoList)) {
        if (capo->amount < 1) continue;
        auto& card = engine::instantiate("capos/exchange/SpareCard", grid).get<CapoCard>();
        card.show(*capo);
        // Capturing the shared pointer keeps the capo alive for as long as the handler exists.
        card.button().onClick.add(this, [this, capo] { onCardClicked(capo); });
        card.get<Button>("RemoveButton").onClick.add(this, [this, capo] { onRemoveCapoButtonClicked(capo); });
        spareCards.push_back({capo, card});
    }
    child("ExchangePanel/AvailableCaposPanel/ExchangeText").setActive(spareCards.empty());
    refresh();
}

// Has to follow every change to the exchange, since no caption, bar or button updates itself.
void ExchangeCapoPanelController::refresh() {
    for (const auto& [capo, card] : spareCards) {
        card->setCaption(fmt::format("{}/{}", exchange.timesOffered(capo), capo->amount));
        card->child("RemoveButton").setActive(exchange.timesOffered(capo) > 0);
    }
    const int points = exchange.currentAmount();
    const int needed = exchange.amountNeeded();
    get<engine::Image>("ExchangePanel/LoadingBar/Fill")
        .setFillAmount(needed == 0 ? 0 : static_cast<float>(points) / static_cast<float>(needed));
    get<Text>("ExchangePanel/LoadingBar/Text").setText(fmt::format("{}/{}", points, needed));
    get<Button>("ExchangePanel/ExchangeButton").setInteractable(exchange.isReady());
}

void ExchangeCapoPanelController::onExchangePanelButtonClicked() {
    engine::Object& overview = child("ExchangeOverviewPanel");
    overview.setActive(true);
    // value() throws without a target. The exchange button is interactable only when isReady()
    // holds, which requires one.
    const CapoExchange::Target target = exchange.target().value();
    overview.get<CapoCard>("TargetCard").showAny(target.rarity, target.capoClass);

    engine::Object& grid = overview.child("SelectedCaposPanel/Scroll View/Viewport/Content");
    grid.destroyChildren();
    // The offer has an entry for each card, so a capo offered three times appears three times.
    for (const CapoPtr& capo : leastFirst(exchange.offeredCards())) {
        CapoCard::addTo(grid).show(*capo);
    }
}

void ExchangeCapoPanelController::onExchangeButtonClicked() {
    const CapoPtr capo = exchange.confirm();
    // A successful confirm empties the exchange, so a second tap gets null here and changes
    // nothing.
    if (!capo) return;

    child("ExchangeOverviewPanel").setActive(false);
    child("SuccessPanel").setActive(true);
    get<CapoCard>("SuccessPanel/Card").show(*capo);
    get<CapoCard>("SuccessPanel/Card").setCaption(CapoLooks::rarityName(capo->capoRarityType));
    get<Text>("SuccessPanel/NameText").setText(capo->fullName);
    playSound("reveal");
    // The exchange has dropped its target by now, so the highlight goes too. Rebuilding the list
    // then shows the reduced amounts and removes capos with no spare card left.
    highlightTarget(nullptr);
    setAvaiableCapoList();
    run(holdBackClaim());
}

engine::Routine ExchangeCapoPanelController::holdBackClaim() {
    // The claim button lies where the confirm button was, on tall screens even under it, so a quick second tap on the
    // confirm would otherwise claim the capo before the player has seen it.
    constexpr float secondsOfReveal = 0.6f;
    Button& claim = get<Button>("SuccessPanel/ClaimButton");
    claim.setInteractable(false);
    co_await engine::realSeconds(secondsOfReveal);
    claim.setInteractable(true);
}

} // namespace game
