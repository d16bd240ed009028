/*
 * Shows the cards in LevelCalculator::upgradedCards one at a time, each flying in, growing for a
 * moment as its new level appears, and flying out. One coroutine runs the whole show, and the
 * buttons steer it only through the flags next and skip, which it reads between and during its
 * steps. The last card stays until the panel is closed, and closing empties the shared list.
 */
#include "game/gear/packs/GearCardsUpgradeCongratulations.h"

#include "engine/animation/Tween.h"
#include "engine/base/Numbers.h"
#include "game/foundation/Foundation.h"
#include "game/gear/cards/GearCardDisplay.h"
#include "game/gear/cards/GearLooks.h"
#include "game/gear/collection/LevelCalculator.h"

namespace game {
namespace {

constexpr double secondsBeforeFirstCard = 0.5;
constexpr float bumpGrowth = 0.2f;

} // namespace

ENGINE_COMPONENT(GearCardsUpgradeCongratulations);

void GearCardsUpgradeCongratulations::describe(engine::Binding<GearCardsUpgradeCongratulations>& bind) {
    ENGINE_BIND(view, cardStartTransform, cardTargetTransform, cardEndTransform, curves, animationSpeed, skipSpeed,
                Next, Skip);
}

void GearCardsUpgradeCongratulations::initCongratPanel() {
    auto& panel = engine::instantiate("gear/GearCardsUpgradeCongratulations").get<GearCardsUpgradeCongratulations>();
    // The reversed copy belongs to the routine, so clearing the shared list does not touch what it
    // iterates over.
    panel.run(panel.AnimateCards({LevelCalculator::upgradedCards.rbegin(), LevelCalculator::upgradedCards.rend()}));
}

void GearCardsUpgradeCongratulations::destroyObj() {
    // This also forgets the cards not yet shown when the panel is closed early.
    LevelCalculator::upgradedCards.clear();
    object().destroy();
}

void GearCardsUpgradeCongratulations::Next() {
    // A tap during the flight in is remembered and ends the coming wait at once. On the last card
    // a tap closes the panel without waiting for the animation.
    next = true;
    if (isAtLastCard) destroyObj();
}

engine::Routine GearCardsUpgradeCongratulations::AnimateCards(GearCardList cards) {
    co_await engine::realSeconds(secondsBeforeFirstCard);
    for (const GearCardPtr& card : cards) {
        // Compares pointers, so the list must hold each card once: an earlier occurrence of the
        // last one would end the show there.
        isAtLastCard = card == cards.back();
        view->SetGearCard(*card);
        // Starts one level below the present one, however many were gained: a card now at 5 shows
        // 4 and then 5, and a card at 1 starts from 0.
        view->SetLevel(std::max(card->level - 1, 0));
        get<engine::Text>("CardName").setText(GearLooks::getLocalizedName(*card));
        co_await move(cardStartTransform, cardTargetTransform, "LerpIn");
        if (!skip) playSound("levelUp");
        co_await bump(card->level);
        if (isAtLastCard) break;

        // Once skip is set it stays set, so no later card waits for a tap.
        co_await engine::until([this] { return next || skip; });
        next = false;
        co_await move(cardTargetTransform, cardEndTransform, "LerpOut");
    }
    child("SkipButton").setActive(false);
}

// The speed is chosen as a tween starts, so a skip in the middle of one takes effect from the
// next.
double GearCardsUpgradeCongratulations::secondsOf(std::string_view curve) const {
    return curves.GetCurve(curve)->duration() / (skip ? skipSpeed : animationSpeed);
}

engine::Routine GearCardsUpgradeCongratulations::move(engine::Ref<engine::Object> from, engine::Ref<engine::Object> to,
                                                      std::string curve) {
    return engine::realTween(secondsOf(curve), [=, this](float share) {
        const float way = curves.Evaluate(curve, share);
        view->object().setWorldPosition(glm::mix(from->worldPosition(), to->worldPosition(), way));
        view->object().setRotation(glm::mix(from->rotation(), to->rotation(), way));
    });
}

engine::Routine GearCardsUpgradeCongratulations::bump(int level) {
    // The new level appears at the curve's second key, so the curve needs at least two.
    const float peakTime = curves.GetCurve("Bump")->keys().at(1).time;
    return engine::realTween(secondsOf("Bump"), [=, this](float share) {
        if (share >= peakTime) view->SetLevel(level);
        view->body().setScale(1 + bumpGrowth * curves.Evaluate("Bump", share));
    });
}

} // namespace game
