#pragma once

#include "engine/core/Component.h"

namespace game {

/// After the fight that opens Chicago: arrows at Chicago on the country map, at the battle map's button and at
/// Chicago's first territory. Its step is "UnlockCityTutorial", which the story sets to 1; done at 4.
class UnlockCityTutorial : public engine::Component {
public:
    static void describe(engine::Binding<UnlockCityTutorial>& bind);

    static constexpr int finished = 4;

private:
    void start() override;
    void update() override;
    void setUpStep();
    void nextStep();

    engine::Ref<engine::Object> chicagoCity;
    engine::Ref<engine::Object> battleMapButtonTransform;
    engine::Ref<engine::Object> arrowOnBattleMapButton;
    engine::Ref<engine::Object> arrowOnLocationButton;
};

} // namespace game
