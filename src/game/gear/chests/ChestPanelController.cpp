/*
 * Turns the raw list of cards from a chest into a row of tiles and reveals them one after another.
 * startDialog merges equal cards, sorts them and builds the tiles, then starts the InitCards
 * routine, which runs on over later frames. The cards noted as upgraded on the way wait in a
 * member until the collect button hands them to the card panel.
 */
#include "game/gear/chests/ChestPanelController.h"

#include "engine/widgets/Layout.h"
#include "engine/widgets/ScrollView.h"
#include "game/foundation/Foundation.h"
#include "game/gear/workercards/CardManager.h"
#include "game/gear/workercards/CardPanelController.h"
#include "game/gear/workercards/CardsPropertyValues.h"
#include "game/gear/workercards/WorkerCardView.h"

namespace game {
namespace {

using engine::Text;

// At this pace a chest with 20 different cards takes 4 seconds to reveal.
constexpr double secondsPerTile = 0.2;
/// The list opens at its top; the reveal follows the tiles once they run past the first four rows.
constexpr std::ptrdiff_t tilesShownWithoutScrolling = 16;

} // namespace

ENGINE_COMPONENT(ChestPanelController);

void ChestPanelController::describe(engine::Binding<ChestPanelController>& bind) {
    bind.inherit<PanelControllerBase>();
    ENGINE_BIND(cardPanel, grid, onCollectButtonClicked);
}

void ChestPanelController::startDialog(std::vector<Card> chest) {
    cardPanel->object().setActive(false);
    object().setActive(true);

    // Copies collapse into one entry here, so that each different card is checked for an upgrade
    // once, however often the chest holds it.
    std::vector<Card> distinct;
    for (const Card& card : chest) {
        if (CardManager::isSameCardInList(card, distinct)) continue;
        distinct.push_back(card);
        if (CardManager::checkForSame(card)) upgradedCardsListV2.push_back(card);
    }
    // Being stable, the sort leaves cards of equal rarity in the order in which they were drawn.
    std::ranges::stable_sort(distinct, std::greater(), &Card::rarity);
    // Copies are counted in the full chest, not in the merged list: a chest of A, A, B gives a
    // tile with +2 and one with +1, and only the first shows its GroupPanel.
    for (const Card& card : distinct)
        addTile(card, std::ranges::count_if(chest, std::bind_front(&Card::isSame, card)));
    run(InitCards());
}

void ChestPanelController::addTile(const Card& card, std::ptrdiff_t copies) {
    engine::Object& tile = engine::instantiate("gear/DrawnWorkerCard", grid);
    tile.setName(fmt::format("Card {}", grid->childCount() - 1));
    tile.get<WorkerCardView>("Card").show(card);
    tile.get<Text>("Card/Contents/LevelText").setText(CardsPropertyValues::getOutfitName(card));
    tile.get<Text>("AmountText").setText(fmt::format("+{}", copies));
    tile.get<Text>("IdleType").setText(localize(engine::enumName(card.idleType)));
    tile.child("GroupPanel").setActive(copies > 1);
    tile.child("Card/Contents/ActiveFlag").setActive(CardManager::checkForDoublettes(card));
}

engine::Routine ChestPanelController::InitCards() {
    std::ptrdiff_t index = 0;
    for (const auto& tile : grid->children()) {
        tile->setActive(true);
        playSound("cardFlip");
        // The index is compared before it is raised, so tiles 0 to 15 leave the list still and the
        // seventeenth is the first to scroll.
        if (index++ >= tilesShownWithoutScrolling) get<engine::ScrollView>("CardScrollView").scrollTo(*tile);
        co_await engine::realSeconds(secondsPerTile);
    }
}

void ChestPanelController::onCollectButtonClicked() {
    object().setActive(false);
    cardPanel->startDialog(IdleType::Floor);
    cardPanel->DestroyGems(upgradedCardsListV2);
}

} // namespace game
