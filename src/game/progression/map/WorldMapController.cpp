/*
 * Draws the country map from the game's state and handles its taps. start() goes through the
 * cities and the side features once, setting labels, locks, roads and tap handlers, and starts the
 * intro for a player whose first fight is still ahead. After that, update() only decides which of
 * the two navigation buttons shows. Moving into a city or back out goes through the map camera,
 * which takes a city or nothing for the whole country.
 */
#include "game/progression/map/WorldMapController.h"

#include "game/foundation/Foundation.h"
#include "game/foundation/saves/TutorialSettings.h"
#include "game/foundation/startup/SystemSettings.h"
#include "game/progression/map/CityMapController.h"
#include "game/progression/map/MapCamera.h"
#include "game/progression/map/MapCityPrefab.h"
#include "game/progression/map/MapProgress.h"
#include "game/progression/map/MapTopNavbarController.h"
#include "game/social/league/EventInfoController.h"
#include "game/tutorials/creation/IntroAnimation.h"

namespace game {

namespace {

// The first city is open from the outset, even with no business. Any other needs its first
// business, because progress is counted from there.
bool isOpen(Location city) {
    return city == cities.front() || MapProgress::getProgressForLocation(city) > 0;
}

// Must not be called for the first city, which has none before it.
Location cityBefore(Location city) {
    return static_cast<Location>(static_cast<int>(city) - 1);
}

} // namespace

ENGINE_COMPONENT(WorldMapController);

void WorldMapController::describe(engine::Binding<WorldMapController>& bind) {
    ENGINE_BIND(features, worldMapButton, closeButton, comingSoonPanel, startIntroPanel, tutPrestigeArrow,
                OnWorldMapButtonClicked, OnGoToNewYorkButtonClicked, onUnfinishedCityButtonClicked);
}

void WorldMapController::FeatureSpot::describe(engine::Binding<FeatureSpot>& bind) {
    ENGINE_BIND(spot, feature);
}

void WorldMapController::start() {
    for (const Location city : cities)
        showCity(city);
    for (const FeatureSpot& entry : features)
        showFeature(entry);
    onTap(this, "Event/Anchor/Button", &WorldMapController::onEventButtonClicked);
    // Set once here. If the event begins or ends later, the button stays as it is until this is
    // called again.
    setEventButtonActivationState();
    tutPrestigeArrow->setActive(TutorialSettings::GetInt("PrestigeAvailable") == 1);
    if (MapProgress::isFirstFightAhead()) startIntro();
}

void WorldMapController::showCity(Location location) {
    const engine::Object& city = MapCamera::city(location).object();
    const engine::Object& labels = city.child("Anchor/GUI");
    const bool open = isOpen(location);

    // Relies on the children of "Progress" standing in the order of the businesses: with a
    // progress of 3, children 0, 1 and 2 are filled. Fills are switched on here and never off.
    for (int business = 0; business < MapProgress::getProgressForLocation(location); ++business)
        labels.child("Progress").child(business).child("Fill").setActive(true);

    // From Hollywood on the two panels have each other's names.
    const bool swapped = location >= Location::Location3;
    // The swap is made once, here, so that the lines below can go by what a panel shows and not by
    // its name.
    engine::Object& cashPanel = labels.child(swapped ? "IdleCashPanel" : "CashPanel");
    engine::Object& ratePanel = labels.child(swapped ? "CashPanel" : "IdleCashPanel");
    cashPanel.get<engine::Text>("CostText").setText(shortAmount(GameManager::getCashMoney(location)));
    ratePanel.get<engine::Text>("CostText").setText(cashRateText(GameManager::getTotalIdleCashOfLocation(location)));
    cashPanel.setActive(open);
    ratePanel.setActive(open);

    city.get<engine::Image>("Anchor/City").setColor(colorFor(open));
    // A city need not have a road: where none has that name, this step is passed over. A road
    // opens together with the city it is named after.
    if (const auto road = find("USA_Background/Path/" + city.name() + "Path")) road->setActive(open);
    // The lock shows on a closed city that comes right after an open one. Closed cities further on
    // are grey without it. The first city is always open, so the check stops before cityBefore()
    // is asked about it.
    labels.child("LockPanel").setActive(!open && isOpen(cityBefore(location)));
    // Names the chapter of the city's first business, since that is the one that opens the city.
    labels.get<engine::Text>("LockPanel/Text")
        .setText(CityMapController::GetSceneUnlockChapters(businessId(businessLetters.front(), location)));
    labels.get<engine::Button>("Button").onClick.add(this, [location] { onCityButtonClicked(location); });
}

void WorldMapController::showFeature(const FeatureSpot& entry) {
    const bool open = ChapterToUnlockFeatures::isThisFeatureUnlocked(entry.feature);
    entry.spot->get<engine::Image>("Anchor/Icon").setColor(colorFor(open));
    entry.spot->child("Anchor/Lock").setActive(!open);
    // The icon's look dates from start(), but the tap asks again whether the feature is unlocked.
    // The feature is captured by value, so the handler does not depend on the entry.
    onTap(this, entry.spot->get<engine::Button>("Anchor/Button"), [feature = entry.feature] {
        if (checkIfFeatureUnlocked(feature, engine::getObject("GUICanvas"))) openFeature(feature);
    });
}

void WorldMapController::onEventButtonClicked() {
    SceneChangeManager::LoadScene("FightSystemScene");
}

void WorldMapController::setEventButtonActivationState() const {
    child("Event").setActive(EventInfoController::IsEventActive());
}

// The intro starts on every machine. On a weak one the panel is shown as well, and
// OnGoToNewYorkButtonClicked() puts it away again.
void WorldMapController::startIntro() const {
    startIntroPanel->setActive(SystemSettings::lowEndDevice || SystemSettings::superLowEndDevice);
    IntroAnimation::StartIntro();
}

void WorldMapController::update() {
    const bool inCity = CityMapController::IsCityMapActive;
    // The map's tutorial keeps the player in New York. Any other city would be a dead end without the button.
    const bool isKept =
        TutorialSettings::GetInt("MapTutorial") <= 1 && CityMapController::ActivatedLocation == cities.front();
    // This needs a city and the close button needs the country view, so the two never show
    // together. In the first city with "MapTutorial" at 1, neither does.
    worldMapButton->setActive(inCity && !isKept);
    closeButton->setActive(!inCity && !MapProgress::isFirstFightAhead());
}

void WorldMapController::onCityButtonClicked(Location location) {
    activeLocation = location;
    // The city's scene is prepared before the camera sets off towards it.
    MapCamera::city(location).cityMap().InitSceneBeforeActivation();
    MapCamera::current().GoTo(location);
}

void WorldMapController::OnWorldMapButtonClicked() {
    CityMapController::DeactivateCityGUI();
    MapCamera::current().GoTo(std::nullopt);
}

// Takes the same way as a tap on the city, so activeLocation and the city's scene are set up here
// too.
void WorldMapController::OnGoToNewYorkButtonClicked() const {
    onCityButtonClicked(Location::Location1);
    startIntroPanel->setActive(false);
}

void WorldMapController::onUnfinishedCityButtonClicked() const {
    comingSoonPanel->setActive(true);
}

} // namespace game
