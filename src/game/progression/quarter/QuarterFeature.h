#pragma once

#include "engine/core/Event.h"
#include "engine/input/Pointer.h"
#include "game/progression/FeatureGate.h"
#include "game/progression/quarter/QuarterPanelData.h"

namespace game {

/// One building of the quarter with its name sign: boarded up until the story opens its feature. Only its picture
/// and its sign take taps, not the air around them.
class QuarterFeature : public engine::Component, public engine::ClickHandler {
public:
    static void describe(engine::Binding<QuarterFeature>& bind);

    SpecialFeature feature() const { return _specialFeature; }
    QuarterPanelData::FeatureButton flag() const;
    engine::Object& nameSign() const { return child("GUI/NameSign"); }

    /// Takes its look from the story's chapter.
    void SetInitialUnlockState();
    /// Puts up or takes down its glow, mark and arrow, as `QuarterPanelData` has them.
    void showMarkers();

    engine::Event<> onClick;

private:
    void onPointerClick(const engine::PointerEvent& event) override;

    SpecialFeature _specialFeature = SpecialFeature::None;
    std::string localizationKey;
    engine::Ref<engine::Object> exclamationMark;
    engine::Ref<engine::Object> tutorialArrow;
};

} // namespace game
