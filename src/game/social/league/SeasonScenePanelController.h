#pragma once

#include "game/foundation/panels/PanelControllerBase.h"

namespace game {

/// The season pass: ten rows of a free and a premium reward, a bar of the month's season points, and the way into the
/// event's business. It is the panel scene "SeasonScene", and the "SeasonPassPanel" beside the league's panel.
class SeasonScenePanelController : public PanelControllerBase {
public:
    static void describe(engine::Binding<SeasonScenePanelController>& bind);

    void OnFreeButtonClicked(int buttonNumber);
    void OnPremiumButtonClicked(int buttonNumber);
    void OnPremiumRewardLockedClicked();
    void OnPremiumPassButtonClicked();
    void EnterEventScene();

private:
    struct RewardRow {
        engine::Ref<engine::Object> row;
        engine::Ref<engine::Button> free;
        engine::Ref<engine::Button> premiumUnlocked;
        engine::Ref<engine::Object> premiumLocked;
    };

    void start() override;
    void update() override;
    void collectRows();
    void DeactivateButtons();
    void SetProgressBar();
    void SetProgressIcons();
    void UnlockPremiumRewards();
    engine::Routine showPremiumInformation();

    std::vector<RewardRow> rows;
    std::string collectedSprite = "kit/rowDone";
    std::string glowCircle = "kit/roundGreen";
    engine::Ref<engine::Object> endPanel;
};

} // namespace game
