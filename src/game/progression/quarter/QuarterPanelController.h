#pragma once

#include "engine/core/Component.h"
#include "game/progression/FeatureGate.h"
#include "game/ui/caches/CurveSet.h"

namespace engine {
class ScrollView;
}

namespace game {

class QuarterFeature;

/// The family's quarter, where each building leads to a side feature.
class QuarterPanelController : public engine::Component {
public:
    static void describe(engine::Binding<QuarterPanelController>& bind);
    /// Brings the buildings' marks up to date at once. Outside the quarter it does nothing.
    static void CheckForActiveSignInUpdate();

    /// To the building that `QuarterPanelData` names, if any.
    void ScrollToNewFeature();
    void ScrollToRandomFeature();

private:
    void start() override;
    void pointOutIntroducedFeature() const;
    engine::Routine poll();
    void refreshMarks() const;
    void scrollTo(const QuarterFeature& building);
    engine::Routine ScrollToFeature(float position);
    void onBuildingClicked(SpecialFeature feature);
    static void onExitButtonClicked();

    engine::Ref<engine::ScrollView> scrollRect;
    engine::Ref<engine::Object> _quarterMaster;
    CurveSet _curveSet;
    float pollingDelay = 1.5f;

    std::vector<engine::Ref<QuarterFeature>> buildings;
    engine::Ref<engine::Object> lockedNotice;
    engine::RoutineHandle scrolling;
};

} // namespace game
