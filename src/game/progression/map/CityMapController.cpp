/*
 * Runs the map of a single city inside its MapCityPrefab: which businesses are unlocked, what a
 * tap on one does, and the bars around it. InitSceneBeforeActivation must run before the map is
 * used, as it sets ActivatedLocation, draws the locations and points the shared bars at this city.
 * A tap then depends on whether the location is unlocked and whether the prefab shows its battle
 * map. It leads to the business's scene, a battle panel or one of the dialogs.
 */
#include "game/progression/map/CityMapController.h"

#include "engine/animation/Animator.h"
#include "game/fightmodes/battlemap/BattleMapPanelController.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/online/analytics/EventTrackingBase.h"
#include "game/foundation/saves/TutorialSettings.h"
#include "game/foundation/scenes/CurrentSceneInfosState.h"
#include "game/progression/map/MapCityPrefab.h"
#include "game/progression/map/MapProgress.h"
#include "game/progression/map/MapTopNavbarController.h"
#include "game/progression/map/UnlockDialogController.h"
#include "game/story/StoryQuestManager.h"

namespace game {

namespace {

// Child 0 of the prestige panel is not a star and is left as it is.
constexpr int IndexOfFirstPrestigeStar = 1;
constexpr std::string_view cityTypeButton = "Background Bottom/Bottom/CityTypeButton";

engine::Object& gui() {
    return engine::getObject("GUICanvas");
}

// The flag moves together with both bars, so other code can tell from it whether a city map is up.
void showBars(bool shown) {
    auto& animator = gui().get<engine::Animator>();
    animator.setBool("BottomBarActive", shown);
    animator.setBool("TopBarActive", shown);
    CityMapController::IsCityMapActive = shown;
}

} // namespace

ENGINE_COMPONENT(CityMapController);

void CityMapController::describe(engine::Binding<CityMapController>& bind) {
    ENGINE_BIND(lockedSprites, OnLockedLocationButtonClicked, ToggleBattleMap);
}

// For chapter 4 this gives the localized word, a space and "4". A business without an unlock
// chapter gives an empty text.
std::string CityMapController::GetSceneUnlockChapters(std::string_view sceneId) {
    const std::optional<int> chapter = MapProgress::unlockChapterOf(sceneId);
    return chapter ? fmt::format("{} {}", localize("1633"), *chapter) : "";
}

MapCityPrefab& CityMapController::GetCorrectMapCityPrefab() const {
    return *object().findInParents<MapCityPrefab>();
}

void CityMapController::InitSceneBeforeActivation() {
    ActivatedLocation = GetCorrectMapCityPrefab().city();
    const int progress = MapProgress::getProgressForLocation(ActivatedLocation);
    // The order of the children is the unlock order: a progress of 3 unlocks those at index 0, 1
    // and 2. Moving a child in the scene therefore changes when it opens.
    for (const auto& location : object().children())
        showLocation(*location, location->siblingIndex() < progress);

    gui().get<MapTopNavbarController>("Top").initTopNavBar(ActivatedLocation);
    InitBottomNavBar();
    showBars(true);
}

void CityMapController::DeactivateCityGUI() {
    showBars(false);
}

// The child's name is its business id, and the texts, stars and tap handler below are looked up by
// it. Whether it is unlocked is fixed in the handler at this moment, so progress made later needs
// another InitSceneBeforeActivation.
void CityMapController::showLocation(engine::Object& location, bool isUnlocked) {
    const std::string sceneId = location.name();
    for (const std::string_view part : {"Image", "Name", "PrestigePanel", "Smoke"})
        location.child(part).setActive(isUnlocked);
    for (const std::string_view part : {"Locked", "unlock_panel", "unlock_number"})
        location.child(part).setActive(!isUnlocked);

    location.get<engine::Text>("Name").setText(businessName(sceneId));
    location.get<engine::Text>("unlock_number").setText(GetSceneUnlockChapters(sceneId));
    // The next business to be unlocked keeps its own picture although it is locked, which sets it
    // apart from those further off.
    if (!isUnlocked && !MapProgress::isNextToBeUnlocked(sceneId))
        location.get<engine::Image>().setSprite(lockedSprites);

    const engine::Object& stars = location.child("PrestigePanel");
    // A prestige counter of 2 lights the children 1 and 2 and hides the rest from 3 on.
    for (int star = IndexOfFirstPrestigeStar; star < stars.childCount(); ++star)
        stars.child(star).setActive(star <= MapProgress::getPrestigeCounterForScene(sceneId));

    auto& button = location.get<engine::Button>();
    // A locked location can be tapped too, to learn how to unlock it, but until the first
    // business's tutorial value is set just the first one can.
    button.setInteractable(isUnlocked || location.siblingIndex() == 0 || TutorialSettings::GetInt(firstSceneId) != 0);
    // The locations are drawn again on each activation. Without this, handlers would pile up and
    // an old one would still carry an outdated isUnlocked.
    button.onClick.removeAll();
    onTap(this, button, [this, sceneId, isUnlocked] { OnLocationButtonClicked(sceneId, isUnlocked); });
}

void CityMapController::InitBottomNavBar() {
    auto& overviewButton = gui().get<engine::Button>("Background Bottom/Bottom/ScenesOverviewButton");
    // The bar belongs to the shared canvas, so a handler left from an earlier activation would
    // still answer for its own city.
    overviewButton.onClick.removeAll();
    onTap(this, overviewButton, &CityMapController::OnScenesOverviewButtonClicked);

    auto& typeButton = gui().get<engine::Button>(cityTypeButton);
    typeButton.onClick.removeAll();
    typeButton.onClick.add(this, &CityMapController::ToggleBattleMap);
}

void CityMapController::update() {
    const MapCityPrefab& city = GetCorrectMapCityPrefab();
    // The button is shared, so a map whose city is not the activated one must not write to it.
    if (city.city() != ActivatedLocation) return;

    const engine::Object& button = gui().child(cityTypeButton);
    button.get<engine::Text>("BattleText").setText(localize(city.battleMapActive() ? "1617" : "1616"));
    button.get<engine::Animator>().setBool("Battle", city.battleMapActive());
}

void CityMapController::ToggleBattleMap() {
    GetCorrectMapCityPrefab().ToggleBattleMap();
}

// The first fight is tested before isUnlocked, because the first business can already count as
// unlocked while that fight is still ahead. For other unlocked businesses the plain map loads the
// scene. The battle map opens the battle panel, or the prestige dialog while the chapter counter
// is 0.
void CityMapController::OnLocationButtonClicked(const std::string& sceneId, bool isUnlocked) {
    if (sceneId == firstSceneId && MapProgress::isFirstFightAhead())
        leadToFirstFight();
    else if (!isUnlocked)
        openLockedLocation(sceneId);
    else if (!GetCorrectMapCityPrefab().battleMapActive())
        SceneChangeManager::LoadScene(sceneNameOf(sceneId));
    else if (StoryQuestManager::chapterCounter != 0)
        BattleMapPanelController::open(sceneId, true);
    else
        gui().child("DialogPrestige").setActive(true);
}

void CityMapController::OnLockedLocationButtonClicked(const std::string& sceneId) {
    if (!DoubleClickSuppressor::suppress()) openLockedLocation(sceneId);
}

// Picks one of three dialogs. On the battle map the first business has its own and the next one in
// line gets the battle panel. Everything else, including any locked business on the plain map,
// gets the general unlock dialog, which is told which map it was opened from.
void CityMapController::openLockedLocation(const std::string& sceneId) {
    const bool onBattleMap = GetCorrectMapCityPrefab().battleMapActive();
    if (onBattleMap && sceneId == firstSceneId) {
        EventTrackingBase::startTutorialEventRequest({TutorialStep::BattleDialogOpened, "Map"});
        gui().child("UnlockFirstLocationDialog").setActive(true);
    } else if (onBattleMap && MapProgress::isNextToBeUnlocked(sceneId)) {
        BattleMapPanelController::open(sceneId, false);
    } else {
        gui().get<UnlockDialogController>("Dialog").openUnlockDialogPanel(sceneId, *this, onBattleMap);
    }
}

// A new save already has the first business's record, but the way in is through the first fight. A player who finds
// it without the arrows is past them, or the way back to the country would stay hidden for good.
void CityMapController::leadToFirstFight() {
    TutorialSettings::SetInt("MapTutorial", 2);
    // Has to come first: openLockedLocation asks which map is active, and only on the battle map
    // does the first business get its own dialog.
    GetCorrectMapCityPrefab().BattleMapActive(true);
    openLockedLocation(std::string(firstSceneId));
}

void CityMapController::ActivateCorrectBattleMapPanel() {
    const std::string sceneId = platform::preferences().getString("BattleMapPanelToOpen");
    if (sceneId.empty()) return;
    // Cleared before the tutorial is checked, so a request is used up even when the panel is not
    // opened, and does not come back on a later visit.
    platform::preferences().setString("BattleMapPanelToOpen", "");
    // Until its last step, the battle map's tutorial has the player open the panel.
    if (TutorialSettings::GetInt("BattleMapIntro") > 3) openLockedLocation(sceneId);
}

void CityMapController::OnScenesOverviewButtonClicked() {
    const std::vector<std::string> ids = MapProgress::getSceneIdsForLocation(ActivatedLocation);
    std::vector<SceneMapInfo> shown;
    // The names are read from the labels that showLocation filled in, so the locations must have
    // been drawn before, and each id needs a child of that name.
    for (const std::string& id : ids)
        shown.push_back({id, child(id).get<engine::Text>("Name").text()});
    SceneChangeManager::LoadSceneAndStartDialog<CurrentSceneInfosState>(
        "ScenesOverviewScene", {shown, GameManager::getSceneInfos(), ids, ActivatedLocation});
}

} // namespace game
