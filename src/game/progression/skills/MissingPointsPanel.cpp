/*
 * Offers a fixed number of missing skill points at two prices and hands them over once one is
 * paid. `offer` must come before a purchase, as it stores the lane, city and amount that the
 * buttons use. It also moves the tutorial to its buying step, and a cash purchase moves it on.
 */
#include "game/progression/skills/MissingPointsPanel.h"

#include "game/foundation/Foundation.h"
#include "game/progression/skills/SkillPayments.h"
#include "game/progression/skills/SkillTreeManager.h"
#include "game/progression/skills/SkillTutorial.h"
#include "game/shop/Currency.h"
#include "game/ui/widgets/PriceButton.h"

namespace game {

using SkillTutorial::Step;

ENGINE_COMPONENT(MissingPointsPanel);

void MissingPointsPanel::start() {
    onTap(this, "BuyButtonCash", &MissingPointsPanel::OnBuySkillpointsWithCashMoneyClicked);
    onTap(this, "BuyButtonBossmoney", &MissingPointsPanel::OnBuySkillpointsWithBossMoneyClicked);
}

void MissingPointsPanel::offer(const SkilltreeInfo& skill, int missing) {
    lane = skill.skillColor;
    city = skill.getLocation();
    points = missing;
    // Only the first level of the red lane belongs to the tutorial.
    if (lane == SkillColors::Red && skill.level == 0) SkillTutorial::goTo(Step::BuyPoints);

    const IdleNumber cashPrice = SkillTreeManager::getCashMoneyNeededToBuy(points, lane);
    const IdleNumber bossPrice = SkillTreeManager::getBossMoneyNeededToBuy(points);
    get<engine::Image>("Skillpoints").setSprite(iconOf(skillPointsOf(lane)));
    get<engine::Text>("TextAmount").setText(std::to_string(points));
    get<PriceButton>("BuyButtonCash").setPrice(cashOf(city), cashPrice);
    get<PriceButton>("BuyButtonBossmoney").setPrice(bossPrice);
    get<engine::Image>("CASH/Icon").setSprite(iconOf(cashOf(city)));
    get<engine::Text>("CASH/CashText").setText(shortAmount(GameManager::getCashMoney(city)));
    get<engine::Text>("BossMoneyPanel/BossMoney").setText(std::to_string(GameManager::getBossMoney()));
    object().setActive(true);
}

void MissingPointsPanel::update() {
    child("BuyButtonCash/TutArrow").setActive(SkillTutorial::step() == Step::BuyPoints);
}

void MissingPointsPanel::OnBuySkillpointsWithCashMoneyClicked() const {
    object().setActive(false);
    // The price is worked out again from the stored lane and points. The panel is already closed
    // by now, so it stays closed if the payment fails.
    if (!SkillPayments::payCash(SkillTreeManager::getCashMoneyNeededToBuy(points, lane), city)) return;
    if (SkillTutorial::step() == Step::BuyPoints) SkillTutorial::goTo(Step::PressLearnAgain);
    handOver();
}

void MissingPointsPanel::OnBuySkillpointsWithBossMoneyClicked() const {
    // Here a failed payment leaves the panel open, so the player can still choose cash.
    if (!SkillPayments::payBossMoney(SkillTreeManager::getBossMoneyNeededToBuy(points))) return;
    object().setActive(false);
    handOver();
}

void MissingPointsPanel::handOver() const {
    SkillTreeManager::addSkillpoints(lane, points);
    // Saved after the points are added, so that the saved state holds them too.
    SkillPayments::save();
    playSound("coin");
}

} // namespace game
