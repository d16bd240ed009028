#pragma once

#include "engine/base/State.h"
#include "game/foundation/panels/PanelControllerBase.h"

namespace game {

/// The profile scene: three tabs, for the profile, the rankings and the friends, below which the bar switches. It
/// always opens on the rankings, whoever opens it, and asks the server for them as it opens.
class PlayerProfileBottomNavBarController : public PanelControllerBase {
public:
    /// The rankings, rather than the friends, show first.
    static inline bool& isLeaderboardOpeningScene = engine::state(true);

    static void describe(engine::Binding<PlayerProfileBottomNavBarController>& bind);

    void activateProfilePanel();
    void onRankingButtonClicked();
    void activateRakingPanel(bool isGlobalLeaderboard);
    void activateBoostPanel();

private:
    void start() override;
    /// The rankings show and the friends do not; the profile tab stays as the scene has it.
    void activateCorrectPanel();
    void showTab(std::string_view tab);
    void setButtonColor(bool profilePanelActive, bool boostPanelActive);
    void setButtonColorWhenChoosing();
    void handleFeatureCheckedOut();
};

} // namespace game
