#pragma once

#include "game/foundation/panels/PanelControllerBase.h"

namespace engine {
class Text;
}

namespace game {

/// Where a member of the club collects the gifts of each calendar day. Days that were missed add up.
class VezazClubPanelController : public PanelControllerBase {
public:
    static void describe(engine::Binding<VezazClubPanelController>& bind);

    /// Negative while the clock stands before the last collect.
    static int getTotalDaysSinceLastCollect();
    void onCollectButtonClicked();

private:
    void start() override;
    void update() override;
    void showGifts();
    static bool canCollect();

    engine::Ref<engine::Text> totalBossMoney;
    engine::Ref<engine::Text> totalTickets;
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::Button> collectButton;
    engine::Ref<engine::Object> bossMoneyCheckMark;
    engine::Ref<engine::Object> ticketCheckMark;
};

} // namespace game
