/*
 * Shows how strong the gang on a floor is and starts one of two fights for it. Init must run
 * first, since it fixes the floor number that the gang's totals and both fights are built from.
 * The fight on the board leaves for another scene, while the automatic one opens its panel under
 * this one's object and blocks the exit button as long as autoFight is set.
 */
#include "game/fightmodes/floors/FloorFightConfirmPanelController.h"

#include "game/capos/collection/CapoManager.h"
#include "game/fight/lineups/FightLevelManager.h"
#include "game/fight/lineups/FloorFightValueController.h"
#include "game/fightmodes/floors/AutoFight.h"
#include "game/fightmodes/floors/AutoFightPanelController.h"
#include "game/foundation/Foundation.h"
#include "game/story/StoryQuestManager.h"

namespace game {

namespace {

constexpr int autoFightChapter = 2;

AutoFightSide gangOf(int floor) {
    const LineUp gang = FloorFightValueController::GetEnemyCaposForFloor(floor, GameManager::getCurrentLocation());
    return {totalHealth(gang), totalFirepower(gang)};
}

} // namespace

ENGINE_COMPONENT(FloorFightConfirmPanelController);

void FloorFightConfirmPanelController::Init(int floorNumber) {
    // Identifiers arrive negated, so -3 becomes floor 3 here.
    thisIdleOfFloorToBeUnlocked = -floorNumber;

    const AutoFightSide gang = gangOf(thisIdleOfFloorToBeUnlocked);
    get<engine::Text>("Content/Gang/Health/Text").setText(shortAmount(gang.health));
    get<engine::Text>("Content/Gang/Firepower/Text").setText(shortAmount(gang.firepower));

    // Both conditions must hold: with no squad health, or before chapter 2, the button stays
    // hidden.
    const bool canSendSquad = CapoManager::capoHP > 0 && StoryQuestManager::chapterCounter >= autoFightChapter;
    child("Content/ButtonsPanel/AutoFightButton").setActive(canSendSquad);
    onTap(this, "Content/ButtonsPanel/FightButton", &FloorFightConfirmPanelController::StartFight);
    onTap(this, "Content/ButtonsPanel/AutoFightButton", &FloorFightConfirmPanelController::StartAutoFight);
}

void FloorFightConfirmPanelController::OnExitButtonClicked() {
    if (!autoFight) closePanel();
}

void FloorFightConfirmPanelController::StartFight() const {
    FightLevelManager::SetFloorFightData(GameManager::getCurrentLocation(), thisIdleOfFloorToBeUnlocked);
    // Written before LoadScene, while the active scene is still the one the player leaves.
    platform::preferences().setInt("FloorBlock", thisIdleOfFloorToBeUnlocked);
    platform::preferences().setString("FloorBlockSceneName", GameManager::getActiveSceneId());
    SceneChangeManager::LoadScene("FightSystemScene");
}

void FloorFightConfirmPanelController::StartAutoFight() {
    // The squad's totals are read at the tap, not at Init.
    const AutoFight fight{.squad = {CapoManager::capoHP, CapoManager::capoFirePower},
                          .gang = gangOf(thisIdleOfFloorToBeUnlocked)};
    autoFight = engine::instantiate("AutoFightPanel", object());
    autoFight->get<AutoFightPanelController>().Init(fight, thisIdleOfFloorToBeUnlocked);
}

} // namespace game
