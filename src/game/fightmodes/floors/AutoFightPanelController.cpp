/*
 * Plays a fight between two totals as timed rounds, then shows a victory or defeat panel. Init()
 * fills the panel and starts the play() routine, which settles a round, redraws the health and
 * repeats until a side has fallen. Closing does nothing until showResult() has set isResultShown;
 * after a win it also unlocks the floor.
 */
#include "game/fightmodes/floors/AutoFightPanelController.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "game/capos/collection/Capo.h"
#include "game/capos/collection/CapoManager.h"
#include "game/fightmodes/floors/FloorFightConfirmPanelController.h"
#include "game/foundation/Foundation.h"
#include "game/idle/IdleManager.h"
#include "game/idle/floors/FloorController.h"
#include "game/idle/units/FloorIdle.h"
#include "game/story/QuestReport.h"

namespace game {

using engine::Text;

namespace {

constexpr double pauseSeconds = 1;
constexpr double roundSeconds = 1;

// 50 of 200 fills a quarter of the bar. A side that starts with no health gets an empty bar
// instead of a division by zero.
void showLife(const engine::Object& panel, std::string_view bar, IdleNumber health, IdleNumber fullHealth) {
    panel.get<Text>("HealthText").setText(health.ToString() + "/" + fullHealth.ToString());
    panel.get<engine::Image>(bar).setFillAmount(fullHealth > 0 ? static_cast<float>(health / fullHealth) : 0);
}

} // namespace

ENGINE_COMPONENT(AutoFightPanelController);

void AutoFightPanelController::Init(const AutoFight& fightToPlay, int floor) {
    // EndRound() wears down only `fight`; `atStart` keeps the full health that the bars are
    // measured against.
    atStart = fight = fightToPlay;
    thisIdleOfFloorToBeUnlocked = floor;

    const Capo& player = *CapoManager::getPlayerCapo();
    get<Text>("FightPanel/PlayerPanel/PlayerName")
        .setText(platform::preferences().getString("NickName", player.fullName));
    get<engine::Image>("FightPanel/PlayerPanel/Figure").setSprite(player.standingPicture());
    get<Text>("FightPanel/PlayerPanel/FirepowerText").setText(fight.squad.firepower.ToString());
    get<Text>("FightPanel/EnemyPanel/FirepowerText").setText(fight.gang.firepower.ToString());
    showHealth();

    onTap(this, "VictoryPanel/CloseButton", &AutoFightPanelController::CloseVictoryPanel);
    onTap(this, "DefeatPanel/CloseButton", &AutoFightPanelController::CloseDefeatPanel);
    run(play());
}

engine::Routine AutoFightPanelController::play() {
    co_await engine::seconds(pauseSeconds);
    child("FightPanel/VSImage").setActive(false);
    child("FightPanel/RoundPanel").setActive(true);

    // One round is played even if a side starts with no health. Squad 10 health and 4 firepower
    // against gang 7 and 3: round 1 leaves 7 and 3, round 2 leaves 4 and 0, a win.
    for (int round = 1; round == 1 || !fight.isOver(); ++round) {
        get<Text>("FightPanel/RoundPanel/NumberText").setText(std::to_string(round));
        co_await engine::realTween(roundSeconds, [this](float share) {
            get<engine::Image>("FightPanel/RoundPanel/LoadingBar").setFillAmount(share);
        });
        fight.EndRound();
        showHealth();
        get<engine::Animator>("FightPanel").setTrigger("Hit");
    }
    get<engine::Animator>("FightPanel").setBool("End", true);
    co_await engine::seconds(pauseSeconds);
    showResult();
}

void AutoFightPanelController::showHealth() const {
    showLife(child("FightPanel/PlayerLifeBarPanel"), "PlayerLifeBar", fight.squad.health, atStart.squad.health);
    showLife(child("FightPanel/EnemyLifeBarPanel"), "EnemyLifeBar", fight.gang.health, atStart.gang.health);
}

void AutoFightPanelController::showResult() {
    isResultShown = true;
    // The win counts for quests as soon as the result shows, not when the panel is closed.
    if (fight.isWon()) QuestReport::fightWon();
    playSound(fight.isWon() ? "win" : "loss");
    child(fight.isWon() ? "VictoryPanel" : "DefeatPanel").setActive(true);
}

void AutoFightPanelController::OnExitButtonClicked() {
    // During play the gang still has health, so this takes the defeat branch, which returns at
    // once because no result is shown.
    if (fight.isWon()) {
        CloseVictoryPanel();
    } else {
        CloseDefeatPanel();
    }
}

void AutoFightPanelController::CloseVictoryPanel() {
    // Clears the flag as it tests it, so a second tap or the back key cannot unlock another floor.
    if (!std::exchange(isResultShown, false)) return;

    // Comes before closePanel(), as it still needs the floor number that this panel holds.
    unlockFloor();
    object().findInParents<FloorFightConfirmPanelController>()->closePanel();
}

void AutoFightPanelController::CloseDefeatPanel() {
    if (!std::exchange(isResultShown, false)) return;

    object().findInParents<FloorFightConfirmPanelController>()->closePanel();
}

void AutoFightPanelController::unlockFloor() const {
    IdleManager& business = *IdleManager::current();
    // Floors to be unlocked are looked up by negative number: floor 3 is asked for as -3. Both the
    // floor itself and the stack of floors have to be told.
    business.getFloorIdle(-thisIdleOfFloorToBeUnlocked)->UnblockFloor();
    business.floorStack().UnlockFloor();
}

} // namespace game
