#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/core/Component.h"
#include "game/minigames/revolver/SpinReward.h"

namespace game {

class RevolverGUIController;

/// Shows what a cashed-out spin has won, a tile for each round.
class CongratulationsPanelController : public engine::Component {
public:
    static void describe(engine::Binding<CongratulationsPanelController>& bind);

    void setCongratulationPanelInfos(const engine::OrderedMap<int, SpinReward>& rewards);
    void closeCongratulationsPanel();

private:
    engine::Ref<engine::Object> congratulationsPanel;
    engine::Ref<engine::Object> congratulationsPanelGrid;
    std::string spinRewardPrefab = "minigames/revolver/RewardTile";
    engine::Ref<RevolverGUIController> revolverGuiController;
};

/// The host's welcome on the first visit, and the rules behind the question mark.
class InformationPanelController : public engine::Component {
public:
    static void describe(engine::Binding<InformationPanelController>& bind);

    void showIntro();
    void onNextPanelButtonClicked();
    void onQuestionMarkButtonClicked();
    void onExitButton();

private:
    engine::Ref<engine::Object> introPanel;
    engine::Ref<engine::Object> explantionPanel;
};

/// Asks before the player leaves a running spin: go on playing, or take what has been won and leave.
class InterruptRevolverSpinController : public engine::Component {
public:
    static void describe(engine::Binding<InterruptRevolverSpinController>& bind);

    void closeThisPanel() { object().setActive(false); }

private:
    void start() override;

    engine::Ref<RevolverGUIController> _revolverGuiController;
};

} // namespace game
