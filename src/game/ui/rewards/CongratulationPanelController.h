#pragma once

#include "engine/core/Component.h"
#include "game/foundation/panels/IStartDialog.h"
#include "game/foundation/state/Location.h"
#include "game/ui/rewards/CongratulationsInfo.h"

namespace game {

/// Shows a reward that the player has been given already, and sends its coins to their counter.
class CongratulationPanelController : public engine::Component, public IStartDialog<CongratulationsInfo> {
public:
    static void describe(engine::Binding<CongratulationPanelController>& bind);

    /// "12H" below a day, and "1.5D" from there on.
    static std::string convertTimeToString(IdleNumber hours);

    void startDialog(CongratulationsInfo info) override { setItemImageAndText(info.name, info.amount); }
    /// An unknown name changes nothing.
    void setItemImageAndText(std::string_view rewardName, IdleNumber amount);
    void deactivateRewardImageAndText();

    /// Of the screen under the popup.
    static bool isHeadQuarterScene() { return baseSceneName() == "QuarterScene"; }
    static bool isFightScene() { return baseSceneName() == "FightSystemScene"; }

private:
    void showPicture(const std::string& address);
    void startFlight(std::string_view currency, int flyers);

    /// By city.
    std::vector<std::string> coinSpriteList;
};

} // namespace game
