/*
 * Fills the result panel of an event fight, then plays it as a timed sequence. The texts are
 * written at once, including the two counters that are revealed only at the end. A routine then
 * counts the score up while it drains the enemies' life bar, and reveals the win bonus and the
 * total one after the other.
 */
#include "game/fight/results/EventResultPanel.h"

#include "engine/animation/Animator.h"
#include "engine/base/Numbers.h"
#include "game/fight/fighters/Fighter.h"
#include "game/foundation/Foundation.h"
#include "game/social/league/LeaderBoardCalculation.h"

namespace game {
namespace {

// Steps 0 to 30 reach 30 * 0.033 = 0.99, and the showAt(1) after the loop closes the gap, so the
// count ends on the exact score.
constexpr int countingSteps = 31;
constexpr float sharePerStep = 0.033f;

std::string gain(int points) {
    return "+" + std::to_string(points);
}

} // namespace

ENGINE_COMPONENT(EventResultPanel);

void EventResultPanel::FillResultPanel(Points points, bool won, double healthLeft, double totalHealth) {
    child("VictoryBannerPanel").setActive(won);
    child("DefeatBannerPanel").setActive(!won);

    const int bonus = won ? LeaderBoardCalculation::PointsForWinning : 0;
    get<engine::Text>("WinBonusPanel/WinCounter/ScoreText").setText(gain(bonus));
    get<engine::Text>("TotalPanel/TotalCounter/ScoreText").setText(std::to_string(points.score + bonus));
    get<engine::Text>("EventPointPanel/CoinsText").setText(gain(points.season));

    get<engine::Text>("EnemyHealthPanel/EnemyHealthPointText")
        .setText(shortAmount(healthLeft) + "/" + shortAmount(totalHealth));
    // With 250 of 1000 health left the share lost is 0.75, and the bar stops at a quarter. A total
    // of zero cannot be divided by, so it counts as no loss and the bar stays full.
    run(UnfillEnemyHealthProgressBar(totalHealth > 0 ? static_cast<float>(1 - healthLeft / totalHealth) : 0,
                                     points.score));
}

engine::Routine EventResultPanel::UnfillEnemyHealthProgressBar(float shareLost, int finalScore) {
    const auto showAt = [&](float progress) {
        get<engine::Text>("ScorePanel/ScoreCounter/ScoreText")
            .setText(gain(engine::toInt(progress * static_cast<float>(finalScore))));
        get<engine::Image>("EnemyHealthPanel/EnemyLifeBar").setFillAmount(1 - progress * shareLost);
    };
    for (int step = 0; step < countingSteps; ++step) {
        showAt(static_cast<float>(step) * sharePerStep);
        co_await engine::seconds(0.1);
    }
    showAt(1);
    co_await engine::seconds(0.2);
    reveal("WinBonusPanel/WinCounter");
    co_await engine::seconds(1);
    reveal("TotalPanel/TotalCounter");
}

void EventResultPanel::reveal(std::string_view counterPath) {
    child(counterPath).child("ScoreText").setActive(true);
    get<engine::Animator>(counterPath).setTrigger("Pop");
    playSound("coin");
}

} // namespace game
