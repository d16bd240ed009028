#pragma once

#include "game/foundation/panels/PanelControllerAndroidBackButtonHandler.h"

namespace game {

class FightManager;

/// A panel that follows a fight. By itself it has one way on, back to the hub, which the back key takes too.
class ResultPanel : public PanelControllerAndroidBackButtonHandler {
public:
    static void describe(engine::Binding<ResultPanel>& bind);

    void OnExitButtonClicked() override;

protected:
    void start() override;
    /// Removes the panel at once, and gives the manager for whatever comes next.
    FightManager& dismiss();

private:
    engine::Ref<engine::Object> leaveButton;
};

/// Congratulates a new player on his first fight, and leads to his first business.
class FirstFightWonPanel : public ResultPanel {
public:
    void OnExitButtonClicked() override;
};

} // namespace game
