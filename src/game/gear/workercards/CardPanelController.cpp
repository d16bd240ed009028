/*
 * Fills the panel from CardManager each time something is clicked, keeping only the list on show
 * and the selected card for itself. Choosing a production type loads and sorts that type's cards
 * and selects its active one; choosing a card only moves the selection. Both end in FillPanels,
 * which repaints the grid and the detail view, so a new action that changes cards must end there
 * too. Activating a card also reaches the business behind the panel, whose cash rate and worker
 * colours depend on it.
 */
#include "game/gear/workercards/CardPanelController.h"

#include "game/foundation/Foundation.h"
#include "game/gear/cards/CardParade.h"
#include "game/gear/chests/ChestManager.h"
#include "game/gear/workercards/CardManager.h"
#include "game/gear/workercards/CardsPropertyValues.h"
#include "game/gear/workercards/WorkerCardView.h"
#include "game/idle/IdleManager.h"
#include "game/idle/flow/WorkerFigure.h"
#include "game/progression/milestones/MilestoneReminderController.h"
#include "game/ui/widgets/ActiveButton.h"

namespace game {
namespace {

using engine::Text;

/// The business behind the panel, if there is one, takes on the new outfit and its cash rate.
void showInBusiness() {
    // The panel can also be open where there is no business, and then there is nothing to refresh.
    const auto business = IdleManager::current();
    if (!business) return;
    business->CalculateIdleCash();
    for (const auto& worker : engine::scenes().base().holder().findAllInChildren<WorkerFigure>())
        worker->setColor();
}

} // namespace

ENGINE_COMPONENT(CardPanelController);

void CardPanelController::describe(engine::Binding<CardPanelController>& bind) {
    bind.inherit<PanelControllerBase>();
    ENGINE_BIND(grid, noChestPanel, tutArrow, congratPanel, OnTypeButtonClicked, OnActivateButtonClicked);
}

void CardPanelController::onCreate() {
    // Each button keeps its own position by value. That position is later used as an index into
    // cardsList, so the grid's children and the sorted cards must stay in the same order.
    for (int position = 0; position < grid->childCount(); ++position) {
        grid->child(position).get<engine::Button>().onClick.add(this,
                                                                [this, position] { OnCardButtonClicked(position); });
    }
    MilestoneReminderController::checkOut(MilestoneReminderController::outfitCheckedOut);
}

void CardPanelController::start() {
    // If startDialog has already run, cardsList is filled and the type chosen there stays; floors
    // are only the default.
    if (cardsList.empty()) startDialog(IdleType::Floor);
}

void CardPanelController::startDialog(IdleType type) {
    object().setActive(true);
    noChestPanel->setActive(CardManager::getCardList().empty());
    OnTypeButtonClicked(type);
}

void CardPanelController::OnCardButtonClicked(int position) {
    // The list holds locked cards as well, so the selection need not be an owned card. A position
    // beyond the list throws.
    selectedCard = cardsList.at(static_cast<std::size_t>(position));
    FillPanels();
}

void CardPanelController::DestroyGems(const std::vector<Card>& cards) {
    if (cards.empty()) return;
    // The lambda takes a copy of the cards, so it does not depend on the caller's vector outliving
    // this call.
    const auto show = [this, cards](std::size_t index) {
        congratPanel->get<WorkerCardView>("Reward/Card").show(cards.at(index));
        congratPanel->get<Text>("Reward/Name").setText(CardsPropertyValues::getOutfitName(cards.at(index)));
    };
    // The list of risen cards is cleared in the callback given to the parade, not here. With no
    // cards to present, the early return leaves that list as it is.
    congratPanel->play(cards.size(), show, [] { CardManager::clearUpgradedCardList(); });
}

void CardPanelController::OnTypeButtonClicked(IdleType type) {
    auto& tabs = get<ActiveButton>("BottomBar");
    switch (type) {
    case IdleType::Floor: tabs.showFloor(); break;
    case IdleType::Elevator: tabs.showElevator(); break;
    case IdleType::Base: tabs.showBase(); break;
    }
    get<Text>("Top Nav/Text").setText(localize(engine::enumName(type)));
    cardsList = CardManager::getBasicCards4IdleType(type);
    // The highest rarity value comes first. The sort has to be stable, because the cards arrive by
    // id and those of equal rarity should stay that way.
    std::ranges::stable_sort(cardsList, std::greater(), &Card::rarity);
    // With no active card of this type nothing is selected, and FillPanels then leaves the detail
    // view hidden.
    selectedCard = CardManager::getActiveCard(type);
    FillPanels();
}

void CardPanelController::OnActivateButtonClicked() {
    // Ownership needs no test here: the button sits in ActiveCard, which FillPanels shows only for
    // a selected card that is owned.
    if (DoubleClickSuppressor::suppress() || !selectedCard) return;
    platform::preferences().deleteKey(ChestManager::tutorialKey);
    CardManager::activate(*selectedCard);
    playSound("upgrade");
    // This has to follow the activation, since both the rate and the outfit are taken from the
    // active card.
    showInBusiness();
    FillPanels();
}

void CardPanelController::FillPanels() {
    // Hidden first, so that it stays hidden unless the loop below meets a card that is both
    // selected and owned.
    child("ActiveCard").setActive(false);
    int position = 0;
    for (const Card& card : cardsList) {
        const bool isSelected = selectedCard && selectedCard->isSame(card);
        grid->child(position++).get<WorkerCardView>().show(card, isSelected);
        // The detail view gets the owned card, because those in cardsList are at level 0.
        if (const auto owned = CardManager::findOwned(card); owned && isSelected) fillActiveCardTransform(owned->card);
    }

    // The tutorial points at the floor card that its chest held, and then at the button.
    const bool isTutorial = ChestManager::isTutorialRunning() && cardsList.front().idleType == IdleType::Floor;
    // This reads what the loop above has decided, so it must come after it: the arrow at the grid
    // goes out once the detail view is open.
    tutArrow->setActive(isTutorial && !child("ActiveCard").isActiveSelf());
    // No second condition is needed, as this arrow lies inside ActiveCard and is hidden along with
    // it.
    child("ActiveCard/ActivateButton/TutorialArrow").setActive(isTutorial);
}

void CardPanelController::fillActiveCardTransform(const Card& card) {
    engine::Object& view = child("ActiveCard");
    // The same name serves two keys: for Epic they are the text "chest_epic", in lower case, and
    // the colour "workerLabelEpic".
    const std::string rarity = engine::enumName(card.rarity);
    view.setActive(true);
    view.get<WorkerCardView>("Card").show(card, true);
    view.get<Text>("NameOutfit").setText(CardsPropertyValues::getOutfitName(card));
    view.get<Text>("CoolText").setText(CardsPropertyValues::getCoolName(card));
    view.get<Text>("RarityLevel").setText(localize("chest_" + engine::toLower(rarity)));
    view.get<Text>("RarityLevel").setColor(engine::Color::parse(fmt::format("workerLabel{}", rarity)));
    view.get<Text>("ActivateButton/Text").setText(localize(card.active ? "WorkerCardActive" : "WorkerCardActivate"));
    view.get<engine::Button>("ActivateButton").setGreyed(card.active);
}

} // namespace game
