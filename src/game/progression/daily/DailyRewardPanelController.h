#pragma once

#include "game/foundation/panels/PanelControllerBase.h"

namespace engine {
class ScrollView;
}

namespace game {

/// The calendar of daily rewards. The day's reward can be taken as it is, or twice over for a video.
class DailyRewardPanelController : public PanelControllerBase {
public:
    static void describe(engine::Binding<DailyRewardPanelController>& bind);

    void OnExitButtonClicked() override;
    void ButtonClick() { collect(1); }
    engine::Routine OnAdButtonClicked();
    void openRemoveAdsPanel() const;

private:
    void start() override;
    void update() override;
    void addDay(int day);
    void markCollected(int days) const;
    void collect(int factor);

    /// For each week, where its first six days go and where its seventh.
    std::vector<engine::Ref<engine::Object>> weekPanels;
    std::vector<engine::Ref<engine::Object>> lastDayPanels;
    engine::Ref<engine::ScrollView> scrollRect;
    engine::Ref<engine::Object> rewardPanel;
    std::vector<engine::Ref<engine::Object>> dailyRewardGO;
};

/// For a marker elsewhere: tells whether the calendar has something to collect.
class DailyRewardGlow : public engine::Component {
public:
    bool startGlow = false;

private:
    void update() override;
};

} // namespace game
