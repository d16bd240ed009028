/*
 * Drives the four-city map: it shows one city at a time, opens businesses that are enabled and
 * sells those that are not. BusinessButtons decides which button carries a price, and the unlock
 * dialog shows that price and calls back when the player accepts. Between opening the dialog and
 * the callback, offeredSceneId holds what is being sold. Real purchases of businesses and cities
 * end in buy, which takes the cash, records the business and saves. The city on show is not kept
 * in a field but read back from which city object is active, and payments for businesses depend on
 * it.
 */
#include "game/progression/fourcities/MapController.h"

#include "game/clans/racketeering/RacketeeringManager.h"
#include "game/clans/racketeering/RacketeeringRequests.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/online/analytics/AttributionStart.h"
#include "game/foundation/online/analytics/EventTrackingBase.h"
#include "game/foundation/saves/TutorialSettings.h"
#include "game/foundation/util/CoinChanger.h"
#include "game/idle/IdleManager.h"
#include "game/progression/FeatureGate.h"
#include "game/progression/fourcities/MapDialogPanelController.h"
#include "game/progression/fourcities/UnlockSkillTreePanelController.h"
#include "game/progression/map/MapProgress.h"
#include "game/progression/map/MapTopNavbarController.h"
#include "game/progression/skills/SkillTreeManager.h"
#include "game/social/profile/PlayerProfileController.h"
#include "game/story/QuestReport.h"

namespace game {

namespace {

// Its order is also the order of cityMarkers: marker 0 belongs to the first city.
constexpr auto fourCities = std::span(cities).first<4>();

} // namespace

ENGINE_COMPONENT(MapController);

void MapController::describe(engine::Binding<MapController>& bind) {
    // Apart from buttons, these references are used without a null check, so each must be set
    // before start runs.
    ENGINE_BIND(buttons, cityMarkers, _mapDialogPanelController, top, bottom, worldMap, worldMapPanel, skilltreeDialog,
                copLock, openRacketeeringScene, openEventScene, openSuperManagerInventoryScene);
}

void MapController::start() {
    // Friends may have joined the player's racketeering since the last look.
    if (RacketeeringManager::getActiveRacketeering())
        GetPlayerRacketeeringRequest::GetInstance().requestActiveRacketeering();
    showCity(GameManager::getCurrentLocation());
    buttons.refresh(object());
    bindButtons();
}

void MapController::bindButtons() {
    // The handlers copy the id, since they run long after the loop's reference has gone.
    for (const std::string& sceneId : sceneOrderList()) {
        if (const auto button = BusinessButtons::find(object(), sceneId))
            onTap(this, button->get<engine::Button>(), [this, sceneId] { onSceneButtonClicked(sceneId); });
    }
    // The first city is left out, as it has no lock to buy. A lock elsewhere stands for the city's
    // first business, formed from the first letter and the city.
    for (const Location city : fourCities.subspan(1)) {
        if (const auto lock = find<engine::Button>(engine::enumName(city) + "/LocationLock"))
            onTap(this, *lock, [this, city] { unlockCity(businessId(businessLetters.front(), city)); });
    }

    onTap(this, bottom->get<engine::Button>("ScenesOverviewButton"), [this] {
        if (SceneChangeManager::waitingForStorySceneToLoad) return;
        SceneChangeManager::LoadSceneAndStartDialog<CurrentSceneInfosState>("ScenesOverviewScene",
                                                                            stateForPanels(getActivatedLocation()));
    });
    onTap(this, bottom->get<engine::Button>("OpenWorldMapButton"), [this] { worldMap->setActive(true); });
    onTap(this, bottom->get<engine::Button>("SkilltreeButton"), [this] {
        if (SkillTreeManager::isLocked())
            worldMap->setActive(true);
        else
            OpenSkillTreePanel();
    });
    for (const std::string_view button : {"SkilltreeButton", "UnlockSkilltreePanel"})
        onTap(this, worldMapPanel->get<engine::Button>(button), &MapController::OpenSkillTreePanel);
}

void MapController::showCity(Location city) const {
    // A current location beyond these four has no object here, so the map falls back to the first
    // city.
    if (city > fourCities.back()) city = fourCities.front();
    for (std::size_t index = 0; index < fourCities.size(); ++index) {
        child(engine::enumName(fourCities[index])).setActive(fourCities[index] == city);
        // Throws if fewer than four markers are bound.
        cityMarkers.at(index)->setActive(fourCities[index] == city);
    }
}

// Asks for the object's own active flag, the one showCity sets, so the answer does not depend on
// whether the map around it is visible. With no city active the result is UnknownLocation, which
// callers must expect.
Location MapController::getActivatedLocation() const {
    for (const Location city : fourCities) {
        if (child(engine::enumName(city)).isActiveSelf()) return city;
    }
    return Location::UnknownLocation;
}

void MapController::update() {
    copLock->setActive(TutorialSettings::GetInt("ActiveTutorial") == 7 && GameManager::isSceneAvailable("D1"));
    showSkillTreeLock();

    const Location city = getActivatedLocation();
    // With no city on show there is no cash or lock to read, so the bars stay as they were.
    if (!isCity(city)) return;
    showTopBar(city);
    const auto lock = find(engine::enumName(city) + "/LocationLock");
    // The bottom bar gives way while the shown city's lock is up.
    bottom->setActive(!lock || !lock->isActiveSelf());
}

void MapController::showTopBar(Location city) const {
    top->get<engine::Text>("IDLE CASH/Text").setText(cashRateText(GameManager::getTotalIdleCashOfLocation(city)));
    top->get<engine::Text>("Money/Text").setText(shortAmount(GameManager::getCashMoney(city)));
    top->get<engine::Text>("BossMoney/Text").setText(std::to_string(GameManager::getBossMoney()));
    top->get<engine::Image>("Money/CoinImage").setSprite(CoinChanger::coinOf(city));
}

void MapController::showSkillTreeLock() const {
    // The offer exists while the tree is locked, and the arrow on both bars follows the tutorial
    // and the player's cash. Being called from update, it takes up a purchase or new income
    // without a notice.
    engine::Object& offer = worldMapPanel->child("UnlockSkilltreePanel");
    offer.setActive(SkillTreeManager::isLocked());
    offer.get<engine::Text>("unlock_number").setText(shortAmount(SkillTreeManager::getUnlockCosts()));
    for (const auto& bar : {bottom, worldMapPanel})
        bar->child("SkilltreeButton/TutArrow").setActive(UnlockSkillTreePanelController::isPointedAt());
}

void MapController::onSceneButtonClicked(const std::string& sceneId) {
    if (BusinessButtons::isEnabled(sceneId))
        SceneChangeManager::LoadScene(sceneNameOf(sceneId));
    else
        openUnlockDialog(sceneId);
}

// Opens the dialog in its "not available yet" state and changes it to a price if the map shows one
// on that button. offeredSceneId is cleared first and set again just for an affordable offer, so
// an old offer can't be bought through a new dialog.
void MapController::openUnlockDialog(const std::string& sceneId) {
    offeredSceneId.clear();
    _mapDialogPanelController->open();
    const auto button = BusinessButtons::find(object(), sceneId);
    // The visible price label is the test for being on sale, so this relies on the last refresh of
    // the buttons.
    if (!button || !button->child("unlock_number").isActiveSelf()) return;

    // During the tutorial this can differ from sceneId, and then both price and purchase follow
    // the pretended business.
    const std::string offered = buttons.offerOf(*button);
    const IdleNumber cost = IdleManager::getSceneUnlockCosts(offered);
    const bool isAffordable = GameManager::getCashMoney(getActivatedLocation()) >= cost;
    if (isAffordable) offeredSceneId = offered;
    _mapDialogPanelController->showPrice(cost, isAffordable);
}

void MapController::OnUnlockButtonClicked() {
    if (offeredSceneId.empty()) return;
    // A copy is needed: openUnlockDialog clears offeredSceneId, and a reference to that member
    // would leave it with an empty id.
    const std::string sceneId = offeredSceneId;
    const IdleNumber cost = IdleManager::getSceneUnlockCosts(sceneId);
    if (cost == 0) return;

    // Cash is checked again because it may have changed while the dialog was open. An offer of 400
    // made with 500 in hand is shown afresh as too dear if 300 is left.
    if (GameManager::getCashMoney(getActivatedLocation()) < cost) {
        openUnlockDialog(sceneId);
    } else if (buttons.isFaking()) {
        // A pretended sale takes no cash and unlocks nothing. It ends the pretence, redraws the
        // real prices and moves on to the tutorial.
        buttons.stopFaking(object());
        SceneChangeManager::LoadSceneAdditive("TutorialScene");
        TutorialSettings::SetInt("ActiveTutorial", 2);
    } else {
        buy(sceneId, cost, getActivatedLocation());
        QuestReport::businessUnlocked(sceneId);
        SceneChangeManager::LoadScene(sceneNameOf(sceneId));
    }
}

// Sells a city by way of its first business. The payment comes from the location that MapProgress
// names, not from the city on show, and that location must be complete first. A city without a
// cost can't be bought here.
void MapController::unlockCity(const std::string& firstBusiness) {
    const Location city = locationOf(firstBusiness);
    const Location payingCity = MapProgress::getLocationToPayForFirstSceneOfCity(firstBusiness);
    const IdleNumber cost = IdleManager::getLocationUnlockCosts(city);
    if (cost == 0 || !isComplete(payingCity)) return;

    if (GameManager::getCashMoney(payingCity) < cost) {
        openUnlockDialog(firstBusiness);
        return;
    }
    buy(firstBusiness, cost, payingCity);
    QuestReport::cityUnlocked(static_cast<int>(city));
    SceneChangeManager::LoadScene(sceneNameOf(firstBusiness));
}

// Businesses without a button on this map count as done, since the player could not buy them here
// and they would block the next city. A location with no businesses is complete as well.
bool MapController::isComplete(Location city) const {
    return std::ranges::all_of(MapProgress::getSceneIdsForLocation(city), [this](const std::string& sceneId) {
        return !BusinessButtons::find(object(), sceneId) || GameManager::isSceneAvailable(sceneId);
    });
}

// Does not check the cash, so callers must do that first. The payment and the business's record
// both come before the save, so that one save holds the two together.
void MapController::buy(const std::string& sceneId, IdleNumber cost, Location payingCity) {
    GameManager::removeCashMoneyInLocation(cost, payingCity);
    // Called for its effect on the record; the result is not needed.
    GameManager::getSceneInfo(sceneId, true);
    SaveLoadManager::Save(true);
    AttributionStart::sendEvent("ProgressMap", "Location", sceneNameOf(sceneId));
    EventTrackingBase::startGameProgressEventRequest({GameProgress::UnlockedLocation, sceneId, 1});
    PlayerProfileController::setNewLastUnlockedLocation(sceneId);
}

std::string MapController::getSceneName(const std::string& sceneId) const {
    // An id without a button gets a readable placeholder in place of a name, so callers always
    // have text to show.
    const auto button = BusinessButtons::find(object(), sceneId);
    return button ? button->get<engine::Text>("Name").text() : fmt::format("(no name given for sceneId {})", sceneId);
}

std::string MapController::getSceneIdAndNameString(const std::string& sceneId, std::string_view delimiter) const {
    return fmt::format("{}{}{}", sceneId, delimiter, getSceneName(sceneId));
}

CurrentSceneInfosState MapController::stateForPanels(Location shown) const {
    std::vector<SceneMapInfo> businesses;
    for (const std::string& sceneId : sceneOrderList()) {
        // The order list can hold ids that are not businesses; the overview leaves them out.
        if (isBusinessId(sceneId)) businesses.push_back({sceneId, getSceneName(sceneId)});
    }
    const std::vector cityNames{cityName(Location::Location1), cityName(Location::Location2),
                                cityName(Location::Location4)};
    return {businesses, GameManager::getSceneInfos(), cityNames, shown};
}

void MapController::OpenSkillTreePanel() const {
    // Another scene is about to take over, so neither the dialog nor the tree is opened now.
    if (SceneChangeManager::waitingForStorySceneToLoad) return;
    if (SkillTreeManager::isLocked())
        skilltreeDialog->setActive(true);
    else
        openFeature(SpecialFeature::Skilltree);
}

void MapController::openRacketeeringScene() {
    if (DoubleClickSuppressor::suppress()) return;
    // Asked for before the scene opens, so that the request is already under way when it appears.
    GetFriendsRacketeering::GetInstance().requestFriendRacketeerings();
    openFeature(SpecialFeature::Racketeering);
}

void MapController::openEventScene() {
    if (DoubleClickSuppressor::suppress()) return;
    // Reset before the scene is loaded, so that a value from an earlier visit is not taken for a
    // new one.
    platform::preferences().setInt("FromEventScene", 0);
    SceneChangeManager::LoadSceneAdditive("SeasonScene");
}

void MapController::openSuperManagerInventoryScene() {
    if (!DoubleClickSuppressor::suppress()) openFeature(SpecialFeature::SuperManager);
}

} // namespace game
