#pragma once

#include "engine/core/Component.h"
#include "game/foundation/state/Location.h"

namespace engine {
class Camera;
}

namespace game {

/// A city's battle map: over each business a `Territory` of hexagons that shows which of its fights are won.
class BattleMapPrefabController : public engine::Component {
public:
    static void describe(engine::Binding<BattleMapPrefabController>& bind);
    /// That of a city in the map scene, shown or not.
    static engine::Ref<BattleMapPrefabController> ofCity(Location city);

    /// Fades the map in or out.
    void BattleMapActive(bool state);
    /// Shows every territory as the story and the prestiges stand now.
    void LoadHexagonStates();
    /// The camera that frames that business's territory. It draws into a picture.
    engine::Camera& hexagonCameraOf(std::string_view sceneId) const;

private:
    Location city() const { return static_cast<Location>(cityNumber); }
    void showTerritory(char letter) const;
    engine::Routine Bounce();

    int cityNumber = 1;
    /// By how much the gaps in the wave of bounces grow.
    float bounceDelay = 0.02f;
    bool battleMapActive = false;
    engine::RoutineHandle fade;
};

} // namespace game
