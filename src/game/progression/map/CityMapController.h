#pragma once

#include "engine/base/State.h"
#include "engine/core/Component.h"
#include "engine/graphics/Sprite.h"
#include "game/foundation/state/Location.h"

namespace game {

class MapCityPrefab;

/// A city's five businesses. A tap enters an open one, and a locked one says what opens it; on the battle map the
/// same taps lead to the fights for them.
class CityMapController : public engine::Component {
public:
    /// From entering a city until leaving it or the map.
    static inline bool& IsCityMapActive = engine::state(false);
    /// The city that was entered last.
    static inline Location& ActivatedLocation = engine::state(Location{});

    static void describe(engine::Binding<CityMapController>& bind);
    /// "Chapter 5"; empty for an id that is no business.
    static std::string GetSceneUnlockChapters(std::string_view sceneId);

    /// Shows the businesses as they stand, and brings in the bars for this city.
    void InitSceneBeforeActivation();
    static void DeactivateCityGUI();

    void OnLocationButtonClicked(const std::string& sceneId, bool isUnlocked);
    void OnLockedLocationButtonClicked(const std::string& sceneId);
    /// Opens the panel that the story asked for, if it did.
    void ActivateCorrectBattleMapPanel();
    void ToggleBattleMap();
    void OnScenesOverviewButtonClicked();
    MapCityPrefab& GetCorrectMapCityPrefab() const;

private:
    void update() override;
    void showLocation(engine::Object& location, bool isUnlocked);
    void InitBottomNavBar();
    void openLockedLocation(const std::string& sceneId);
    void leadToFirstFight();

    engine::Sprite lockedSprites;
};

} // namespace game
