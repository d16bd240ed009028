/*
 * Plays the opening of a pack whose cards are already drawn. Views are first created inactive in
 * the grid of their gear type, and the animator is told which pack to show.
 * StartCardDrawAnimation, which is bound by name, then fades in one grid after another and deals
 * its cards from the deck, and finally brings up the buttons. Both ways out destroy the display
 * and bring the collection, if there is one, to its weapons.
 */
#include "game/gear/packs/GearCardsDisplay.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/base/Random.h"
#include "engine/graphics/CanvasGroup.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/ScrollView.h"
#include "game/fight/gear/GearAbility.h"
#include "game/foundation/Foundation.h"
#include "game/gear/cards/GearCardDisplay.h"
#include "game/gear/cards/GearLooks.h"
#include "game/gear/collection/GearInventoryPanelController.h"
#include "game/gear/collection/LevelCalculator.h"
#include "game/gear/packs/GearCardsUpgradeCongratulations.h"

namespace game {
namespace {

constexpr double secondsBeforeButtons = 1;
constexpr auto testCardName = "TommyGun";

/// Of any rarity, with any ability, and worn.
GearCard testCard(GearCard::GearCardType type) {
    const auto rarities = engine::enumValues<GearCard::Rarity>();
    const auto abilities = engine::enumValues<GearAbility::GearAbilityType>();
    return {.cardName = testCardName,
            .gearCardRarity = engine::random().pick(rarities),
            .gearCardType = type,
            .amount = 1,
            .level = 1,
            .isUsed = true,
            .gearAbility =
                std::make_shared<GearAbility>(GearAbility{.gearAbilityType = engine::random().pick(abilities)})};
}

// The object becomes active at the call itself, and the returned routine only raises the alpha.
// The lambda holds its own reference to the group because it runs after this function has
// returned.
engine::Routine fadeIn(engine::Object& object, double seconds) {
    object.setActive(true);
    const engine::Ref<engine::CanvasGroup> group = object.getOrAdd<engine::CanvasGroup>();
    return engine::realTween(seconds, [group](float share) { group->setAlpha(share); });
}

} // namespace

ENGINE_COMPONENT(GearCardsDisplay);

void GearCardsDisplay::describe(engine::Binding<GearCardsDisplay>& bind) {
    ENGINE_BIND(cardGrids, deck, buttonPanel, scrollRect, curves, animTime, animDelay, StartCardDrawAnimation,
                closeObject, openGearInventoryObject, Draw10Cards, Draw25Cards, Draw100Cards);
}

void GearCardsDisplay::open(GearCard::Rarity pack, const std::vector<GearManager::DrawnCard>& cards) {
    auto& display = engine::instantiate("gear/GearCardPrefab").get<GearCardsDisplay>();
    display.InstantiateCards(cards);
    display.get<engine::Image>("Pack/Image").setSprite(GearLooks::ofRarity("items/pack", pack));
    // DeckRarity has two values ahead of Common, so the pack's rarity is shifted by that offset: 0
    // becomes 2 and 3 becomes 5.
    display.DrawPack(static_cast<DeckRarity>(static_cast<int>(DeckRarity::Common) + static_cast<int>(pack)));
}

void GearCardsDisplay::CreateTestList(int amount) {
    // A deal that is under way would move cards that are gone.
    stopAllRoutines();
    for (const auto& grid : cardGrids) {
        grid->child("Cards").destroyChildren();
        // The grids may still be opaque from the last deal. At alpha 0 they stay unseen until
        // fadeIn reaches them.
        grid->getOrAdd<engine::CanvasGroup>().setAlpha(0);
    }

    std::vector<GearManager::DrawnCard> cards;
    for (const auto type : engine::enumValues<GearCard::GearCardType>()) {
        std::vector<GearManager::DrawnCard> ofType;
        for (int count = 0; count < amount; ++count) {
            ofType.push_back({testCard(type), 1});
        }
        std::ranges::stable_sort(ofType, std::greater(), [](const auto& drawn) { return drawn.card.gearCardRarity; });
        cards.insert(cards.end(), ofType.begin(), ofType.end());
    }
    InstantiateCards(cards);
    // The pack is torn again from the start.
    get<engine::Animator>().restart();
    // The upper bound is exclusive, so this gives 1 to 5: Cheap to Legendary, but not Random.
    DrawPack(static_cast<DeckRarity>(engine::random().range(1, 6)));
}

void GearCardsDisplay::InstantiateCards(const std::vector<GearManager::DrawnCard>& cards) {
    for (const auto& [card, copies] : cards) {
        const engine::Object& grid = *cardGrids.at(static_cast<std::size_t>(card.gearCardType));
        GearCardDisplay& view = GearCardDisplay::addTo(grid.child("Cards"), card);
        view.SetAmount(copies);
        view.object().setActive(false);
    }
    // Counts entries, not copies: a card drawn three times is dealt once, with its amount on the
    // view. deal counts down from here.
    cardsInDeck = static_cast<int>(cards.size());
    buttonPanel->setActive(false);
}

void GearCardsDisplay::DrawPack(DeckRarity pack) {
    get<engine::Animator>().setInt("CardPackType", static_cast<int>(pack));
}

engine::Routine GearCardsDisplay::StartCardDrawAnimation() {
    deck->setActive(true);
    for (const auto& grid : cardGrids) {
        // The views are inactive until they are dealt, so a search without Inactive::Include would
        // miss them.
        const auto views = grid->findAllInChildren<GearCardDisplay>(engine::Inactive::Include);
        if (views.empty()) continue;
        co_await fadeIn(*grid, animTime);
        for (const auto& view : views)
            co_await deal(view);
    }
    co_await engine::seconds(secondsBeforeButtons);
    co_await fadeIn(*buttonPanel, animTime);
}

engine::Routine GearCardsDisplay::deal(engine::Ref<GearCardDisplay> card) {
    card->object().setActive(true);
    // The card has only just become active. The layout must place it now, because the tween below
    // flies the body to the card's position in the grid.
    engine::layOutNow();
    // With three cards the count goes 2, 1, 0, so the deck vanishes as the last card leaves it.
    // Its position and rotation are still read after that.
    deck->setActive(--cardsInDeck > 0);
    playSound("cardFlip");

    // Only the body moves, while the card's own object keeps its place in the grid. Both positions
    // are read again at each step, since scrollDown can shift the grid during the flight.
    co_await engine::realTween(animTime, [=, this](float share) {
        scrollDown(share);
        engine::Object& body = card->body();
        body.setWorldPosition(
            glm::mix(deck->worldPosition(), card->object().worldPosition(), curves.Evaluate("lerp", share)));
        body.setRotation(deck->rotation() * (1 - curves.Evaluate("rotation", share)));

        // The card stands on its edge where the flip passes 1.
        const float flip = curves.Evaluate("flip", share);
        const float lift = 1 + curves.Evaluate("jump", share);
        card->setFaceUp(flip < 1);
        // The width is the distance of the flip from 1: at 1.4 it is 0.4 with the face down, at
        // 0.3 it is 0.7 with the face up. Without the absolute value the scale would turn negative
        // below 1 and mirror the card.
        body.setScale(engine::Vec2{lift * std::abs(flip - 1), lift});
    });
    co_await engine::realSeconds(animDelay);
}

// Each step shrinks what is left of the position, so it reaches 0 at a share of 1 wherever the
// player had scrolled to. From 1, shares of 0.5 and then 1 give 0.5 and 0.
void GearCardsDisplay::scrollDown(float share) {
    scrollRect->setVerticalPosition(scrollRect->verticalPosition() * (1 - share));
}

void GearCardsDisplay::closeObject() {
    // A second call on a display that is already being destroyed would open the congratulations
    // twice.
    if (object().isDoomed()) return;
    object().destroy();
    // The panel needs at least one card: with none, its Next button would never come to a last
    // card and close it.
    if (!LevelCalculator::upgradedCards.empty()) GearCardsUpgradeCongratulations::initCongratPanel();
    if (const auto collection = engine::findAny<GearInventoryPanelController>())
        collection->OnTypeButtonClicked(GearCard::GearCardType::Weapon);
}

void GearCardsDisplay::openGearInventoryObject() {
    object().destroy();
    if (const auto collection = engine::findAny<GearInventoryPanelController>()) {
        collection->OnTypeButtonClicked(GearCard::GearCardType::Weapon);
        collection->closeNoGearAndOpenInventoryPanel();
    }
}

} // namespace game
