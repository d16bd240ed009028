/*
 * Sells a reset of one lane, or of all lanes when the lane is `nullopt`. A row's button opens the
 * confirm panel, whose button pays and then starts a routine that takes the points back one by
 * one. `reset` holds the progress and `steps` the running routine. Opening the panel again or
 * destroying it brings an unfinished reset to its end.
 */
#include "game/progression/skills/ResetSkilltreePanel.h"

#include "game/foundation/Foundation.h"
#include "game/progression/skills/SkillPayments.h"
#include "game/progression/skills/SkillTreeManager.h"
#include "game/shop/Currency.h"
#include "game/ui/widgets/PriceButton.h"

namespace game {

ENGINE_COMPONENT(ResetSkilltreePanel);

void ResetSkilltreePanel::describe(engine::Binding<ResetSkilltreePanel>& bind) {
    bind.inherit<PanelControllerBase>();
    ENGINE_BIND(allCitiesRow, cityRows, confirmPanel, deltaTime4Resets);
}

void ResetSkilltreePanel::start() {
    const auto offer = [this](const engine::Object& row, std::optional<SkillColors> lane) {
        row.get<PriceButton>("BuyButton").setPrice(SkillReset::priceOf(lane));
        onTap(this, row.get<engine::Button>("BuyButton"), [this, lane] { OpenConfirmPanelForSkillTreeInfo(lane); });
    };
    offer(*allCitiesRow, std::nullopt);
    // The rows are matched to the lanes by position, so `cityRows` must be in the order of
    // `SkilltreeInfo::lanes` and have no more entries.
    for (std::size_t index = 0; index < cityRows.size(); ++index)
        offer(*cityRows[index], SkilltreeInfo::lanes.at(index));
}

void ResetSkilltreePanel::open() {
    // Comes first, so that the numbers below are not counted in the middle of a reset.
    finishReset();
    bool allHaveSpent = true;
    for (std::size_t index = 0; index < cityRows.size(); ++index) {
        const SkillColors lane = SkilltreeInfo::lanes.at(index);
        const int spent = SkillTreeManager::getSkillpointsInLane(lane);
        const std::string number = fmt::format("Points/{}/Number", engine::enumName(lane));
        // Each lane's number stands in its own row and in the row for all cities.
        for (const auto& row : {cityRows[index], allCitiesRow})
            row->get<engine::Text>(number).setText(shortAmount(spent));
        cityRows[index]->get<engine::Button>("BuyButton").setInteractable(spent > 0);
        // Miami need not have been begun.
        if (spent == 0 && lane != SkillColors::Turquoise) allHaveSpent = false;
    }
    allCitiesRow->get<engine::Button>("BuyButton").setInteractable(allHaveSpent);
    get<engine::Text>("BossMoneyPanel/BossMoney").setText(std::to_string(GameManager::getBossMoney()));
    object().setActive(true);
}

void ResetSkilltreePanel::OpenConfirmPanelForSkillTreeInfo(std::optional<SkillColors> lane) {
    confirmPanel->get<engine::Image>("Skillpoints").setSprite(lane ? iconOf(skillPointsOf(*lane)) : "icons/skillTree");
    confirmPanel->get<PriceButton>("BuyButton").setPrice(SkillReset::priceOf(lane));
    auto& button = confirmPanel->get<engine::Button>("BuyButton");
    // The confirm panel is shared by all rows. Without this, opening it for red and then for
    // turquoise would leave both handlers on the button, and one tap would start both.
    button.onClick.removeAll();
    onTap(this, button, [this, lane] { resetLane(lane); });
    confirmPanel->setActive(true);
}

void ResetSkilltreePanel::resetLane(std::optional<SkillColors> lane) {
    confirmPanel->setActive(false);
    object().setActive(false);
    // Nothing is taken back unless the payment goes through.
    if (!SkillPayments::payBossMoney(SkillReset::priceOf(lane))) return;
    reset = SkillReset(lane);
    // The panel has just been switched off, so the steps must go on while it is hidden. `reset` is
    // set before, as the routine reads it from the start.
    steps = runUntilDestroyed(runSteps());
}

engine::Routine ResetSkilltreePanel::runSteps() {
    while (reset.isRunning()) {
        playSound("tick");
        reset.removeLastSkillpoint();
        // The pause makes the points go one after another: 30 points at 0.1 seconds take about 3
        // seconds. The save waits until the last one is gone.
        co_await engine::seconds(deltaTime4Resets);
    }
    SkillPayments::save();
}

void ResetSkilltreePanel::finishReset() {
    if (!steps.isRunning()) return;
    // The routine is stopped before the rest is taken back at once, so it never reaches its own
    // save, and this method saves in its place.
    steps.stop();
    reset.finish();
    SkillPayments::save();
}

// The game is closing or leaving the scene, and has saved the payment by itself.
void ResetSkilltreePanel::onDestroy() {
    // A paid reset that is cut off here would otherwise leave part of the points spent.
    reset.finish();
    SkillTreeManager::SaveSkilltree();
}

} // namespace game
