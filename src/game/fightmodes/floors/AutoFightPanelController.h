#pragma once

#include "game/fightmodes/floors/AutoFight.h"
#include "game/foundation/panels/PanelControllerAndroidBackButtonHandler.h"

namespace game {

/// Plays an `AutoFight` for a floor, a round a second, over the panel that offered it.
class AutoFightPanelController : public PanelControllerAndroidBackButtonHandler {
public:
    /// Floors count from 1.
    void Init(const AutoFight& fightToPlay, int floor);
    /// Only once the result shows. After a win it opens the floor.
    /// The back key closes whichever result is shown.
    void OnExitButtonClicked() override;

private:
    engine::Routine play();
    void showHealth() const;
    void showResult();
    /// The floor opens, and both panels close.
    void CloseVictoryPanel();
    /// Both panels close, and nothing is lost.
    void CloseDefeatPanel();
    void unlockFloor() const;

    AutoFight atStart;
    AutoFight fight;
    int thisIdleOfFloorToBeUnlocked = 0;
    bool isResultShown = false;
};

} // namespace game
