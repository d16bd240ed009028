#pragma once

#include "engine/core/Component.h"

namespace game {

/// The first visit of the map: an arrow at the battle map's button, then one at the first business, whose fight is
/// the first of the game. Its step is "MapTutorial": 0, 1, then 2 for done.
class MapIntroTutorial : public engine::Component {
public:
    static void describe(engine::Binding<MapIntroTutorial>& bind);

    void ProgressTutorial();
    /// For the controls under the arrows: a tap counts only at that step.
    void progressTutorialAt(int step);

private:
    void start() override;
    void setUpArrows();

    engine::Ref<engine::Object> battleMapButtonArrow;
    engine::Ref<engine::Object> firstLocationArrow;
    engine::Ref<engine::Object> scenesOverviewButton;
    engine::Ref<engine::Object> worldMapButton;
};

/// Once the first chapter's tasks are done: an arrow at the first business on the battle map, and one at the fight
/// button of its panel. Its step is "BattleMapIntro", done at 4.
class BattleMapTutorial : public engine::Component {
public:
    static void describe(engine::Binding<BattleMapTutorial>& bind);

    static bool BattleMapTutorialFinished();

private:
    void start() override;
    void update() override;
    void setUpStep();
    void nextStep();

    void showFirstLocationArrow(bool shown) const;

    /// A button over the first business, which opens the chapter fight's panel, and its arrow.
    engine::Ref<engine::Object> arrowOnFirstLocation;
    engine::Ref<engine::Object> firstLocationPointer;
    engine::Ref<engine::Object> arrowOnFightButton;
};

} // namespace game
