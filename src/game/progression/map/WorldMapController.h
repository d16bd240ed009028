#pragma once

#include "engine/base/State.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "game/foundation/state/Location.h"
#include "game/progression/FeatureGate.h"

namespace game {

/// The country: what each city holds and earns, the roads between those that are open, and the side features.
class WorldMapController : public engine::Component {
public:
    /// The city that was last entered from here.
    static inline Location& activeLocation = engine::state(Location{});

    static void describe(engine::Binding<WorldMapController>& bind);

    static void onCityButtonClicked(Location location);
    static void OnWorldMapButtonClicked();
    void OnGoToNewYorkButtonClicked() const;
    void onUnfinishedCityButtonClicked() const;
    void setEventButtonActivationState() const;

private:
    struct FeatureSpot {
        static void describe(engine::Binding<FeatureSpot>& bind);
        engine::Ref<engine::Object> spot;
        SpecialFeature feature = SpecialFeature::None;
    };

    void start() override;
    void update() override;
    void showCity(Location location);
    void showFeature(const FeatureSpot& entry);
    /// The event needs no chapter: its button shows only while one runs.
    static void onEventButtonClicked();
    void startIntro() const;
    engine::Color colorFor(bool isOpen) const { return isOpen ? unlockedColor : lockedColor; }

    std::vector<FeatureSpot> features;
    engine::Ref<engine::Object> worldMapButton;
    engine::Ref<engine::Object> closeButton;
    engine::Ref<engine::Object> comingSoonPanel;
    /// Stands in for the intro on a weak machine.
    engine::Ref<engine::Object> startIntroPanel;
    engine::Ref<engine::Object> tutPrestigeArrow;
    engine::Color unlockedColor{1, 1, 1, 1};
    engine::Color lockedColor{0.65f, 0.65f, 0.65f, 1};
};

} // namespace game
