/*
 * Shows one city's map by turning the player's progress into tiles. `LoadHexagonStates` goes
 * through the business letters, and `showTerritory` gathers the progress of each, asks `Territory`
 * for its hexagons and looks, and passes them to the tiles. `BattleMapActive` fades the map and,
 * when showing it, refreshes the tiles before it sends a wave of bounces over them.
 */
#include "game/fightmodes/battlemap/BattleMapPrefabController.h"

#include "engine/animation/Tween.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/CanvasGroup.h"
#include "game/fightmodes/battlemap/HexagonPrefabController.h"
#include "game/fightmodes/battlemap/Territory.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/saves/TutorialSettings.h"
#include "game/story/StoryQuestManager.h"

namespace game {

namespace {

constexpr double fadeSeconds = 0.5;
// The longest territory is that of the first city's second business, with chapters 1 to 5 and six
// prestiges. `Bounce` reaches for this many tiles under each business, however many its territory
// fills.
constexpr int mostHexagons = 11;

} // namespace

ENGINE_COMPONENT(BattleMapPrefabController);

void BattleMapPrefabController::describe(engine::Binding<BattleMapPrefabController>& bind) {
    ENGINE_BIND(cityNumber, bounceDelay);
}

// The result is null if the scene has no map for that city.
engine::Ref<BattleMapPrefabController> BattleMapPrefabController::ofCity(Location city) {
    const engine::Object& scene = engine::scenes().base().holder();
    for (const auto& map : scene.findAllInChildren<BattleMapPrefabController>(engine::Inactive::Include)) {
        if (map->city() == city) return map;
    }
    return nullptr;
}

void BattleMapPrefabController::BattleMapActive(bool state) {
    battleMapActive = state;
    if (state) {
        LoadHexagonStates();
        run(Bounce());
    }
    const engine::Ref<engine::CanvasGroup> group = find<engine::CanvasGroup>();
    // Starts from the opacity of the moment, so a fade that is turned round halfway does not jump.
    // From 0.4 it goes down to 0, again over the full half second.
    const float from = group->alpha();
    const float to = state ? 1 : 0;
    // An earlier fade that went on running would write its own opacity to the same group.
    fade.stop();
    fade = runUntilDestroyed(
        engine::tween(fadeSeconds, [=](float share) { group->setAlpha(std::lerp(from, to, share)); }));
}

void BattleMapPrefabController::LoadHexagonStates() {
    for (const char letter : businessLetters)
        showTerritory(letter);
}

void BattleMapPrefabController::showTerritory(char letter) const {
    const std::string sceneId = businessId(letter, city());
    // No record means that the business is not unlocked yet, and its prestige count is then taken
    // as 0.
    const SceneInfo* record = GameManager::getSceneInfo(sceneId);
    const TerritoryProgress progress{.chaptersWon = StoryQuestManager::chapterCounter,
                                     .isUnlocked = record != nullptr,
                                     .prestigeCounter = record ? record->PrestigeCounter : 0,
                                     .isFirstFightWon = TutorialSettings::GetInt(firstSceneId) != 0};

    const engine::Object& locations = child("Locations");
    locations.child(sceneId).setActive(true);
    locations.child(sceneId + "OutlinePrestige").setActive(progress.isUnlocked);
    // Looked up with `find` because a business may have no story outline, whereas the prestige
    // outline is expected to exist.
    if (const auto outline = locations.find(sceneId + "OutlineStory")) outline->setActive(!progress.isUnlocked);

    const Territory territory{letter, city()};
    int index = 0;
    // Hexagons and tiles are matched by position alone, so the children of `Hexagons` must stand
    // in the order that `Territory::hexagons` returns: chapters first, then prestiges.
    for (const HexagonData& hexagon : territory.hexagons()) {
        auto& tile = locations.child(sceneId + "/Hexagons").child(index++).get<HexagonPrefabController>();
        tile.SetInitialAnimationState(hexagon, territory.lookOf(hexagon, progress));
    }
}

// Tiles with the same index bounce together across all businesses. With a delay of 0.02 the waits
// are 0, 0.02, 0.04 seconds and so on, so the eleventh tile starts about 0.9 seconds after the
// first.
engine::Routine BattleMapPrefabController::Bounce() {
    for (int index = 0; index < mostHexagons; ++index) {
        for (const char letter : businessLetters) {
            const engine::Object& hexagons = child("Locations/" + businessId(letter, city()) + "/Hexagons");
            hexagons.child(index).get<HexagonPrefabController>().Bounce();
        }
        co_await engine::realSeconds(bounceDelay * static_cast<float>(index));
    }
}

engine::Camera& BattleMapPrefabController::hexagonCameraOf(std::string_view sceneId) const {
    return child("Locations").child(sceneId).get<engine::Camera>("HexagonCamera");
}

} // namespace game
