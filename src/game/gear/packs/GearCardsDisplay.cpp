#include "game/gear/packs/GearCardsDisplay.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/base/Random.h"
#include "engine/graphics/CanvasGroup.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/ScrollView.h"
#include "game/foundation/Foundation.h"
#include "game/gear/cards/GearCardDisplay.h"
#include "game/gear/cards/GearLooks.h"
#include "game/gear/collection/GearData.h"
#include "game/gear/collection/GearInventoryPanelController.h"
#include "game/gear/collection/LevelCalculator.h"
#include "game/gear/packs/GearCardsUpgradeCongratulations.h"

namespace game {
namespace {

constexpr double secondsBeforeButtons = 1;
/// The animator's number for a common pack; the rarer ones follow.
constexpr int commonPackType = 2;

engine::Routine fadeIn(engine::Object& object, double seconds) {
    object.setActive(true);
    const engine::Ref<engine::CanvasGroup> group = object.getOrAdd<engine::CanvasGroup>();
    return engine::realTween(seconds, [group](float share) { group->setAlpha(share); });
}

} // namespace

ENGINE_COMPONENT(GearCardsDisplay);

void GearCardsDisplay::describe(engine::Binding<GearCardsDisplay>& bind) {
    ENGINE_BIND(cardGrids, deck, buttonPanel, scrollRect, curves, animTime, animDelay, StartCardDrawAnimation,
                closeObject, openGearInventoryObject);
}

void GearCardsDisplay::open(GearCard::Rarity pack, const std::vector<GearManager::DrawnCard>& cards) {
    auto& display = engine::instantiate("gear/GearCardPrefab").get<GearCardsDisplay>();
    for (const auto& [card, copies] : cards) {
        const engine::Object& grid = *display.cardGrids.at(static_cast<std::size_t>(card.gearCardType));
        GearCardDisplay& view = GearCardDisplay::addTo(grid.child("Cards"), card);
        view.SetAmount(copies);
        view.object().setActive(false);
    }
    display.cardsInDeck = static_cast<int>(cards.size());
    display.get<engine::Image>("Pack/Image").setSprite(GearLooks::ofRarity("items/pack", pack));
    display.get<engine::Animator>().setInt("CardPackType", commonPackType + static_cast<int>(pack));
}

void GearCardsDisplay::CreateTestList(int amount) {
    std::vector<GearManager::DrawnCard> cards;
    for (const auto type : engine::enumValues<GearCard::GearCardType>()) {
        std::vector<GearCard> choice = GearData::GetAllGearCards();
        std::erase_if(choice, [type](const GearCard& card) { return card.gearCardType != type; });
        for (int count = 0; count < amount; ++count)
            cards.push_back({engine::random().pick(choice), 1});
    }
    std::ranges::stable_sort(cards, std::greater(), [](const auto& drawn) { return drawn.card.gearCardRarity; });
    open(engine::random().pick(GearData::GetAllGearCards()).gearCardRarity, cards);
}

engine::Routine GearCardsDisplay::StartCardDrawAnimation() {
    deck->setActive(true);
    for (const auto& grid : cardGrids) {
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
    engine::layOutNow();
    deck->setActive(--cardsInDeck > 0);
    playSound("cardFlip");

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
        body.setScale(engine::Vec2{lift * std::abs(flip - 1), lift});
    });
    co_await engine::realSeconds(animDelay);
}

void GearCardsDisplay::scrollDown(float share) {
    scrollRect->setVerticalPosition(scrollRect->verticalPosition() * (1 - share));
}

void GearCardsDisplay::closeObject() {
    if (object().isDoomed()) return;
    object().destroy();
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
