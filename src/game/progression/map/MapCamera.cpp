#include "game/progression/map/MapCamera.h"

#include "engine/animation/Tween.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/PagesAhead.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/SpriteLibrary.h"
#include "game/foundation/Foundation.h"
#include "game/progression/map/CityMapController.h"
#include "game/progression/map/MapCameraOptions.h"
#include "game/progression/map/MapCanvas.h"
#include "game/progression/map/MapCityPrefab.h"

namespace game {

namespace {

/// The one asked for, or else that of the active business.
Location cityToOpenOver(const MapCameraOptions& options) {
    Location location = options.optionalTargetLocation;
    if (location == Location::UnknownLocation) location = GameManager::getCurrentLocation();
    return isCity(location) ? location : Location::Location1;
}

/// The map's file keeps the streets of every city hidden, and the camera shows those of the city that it opens over:
/// a large page, which would otherwise be read in the map's first frame.
std::vector<std::string> streetsShownOnOpening() {
    const MapCameraOptions& options = MapCameraOptions::GetInstance();
    if (options.zoomWithoutCityMap) return {};
    return {"places/city/" + std::string(cityKey(cityToOpenOver(options)))};
}

const engine::PicturesPickedOnOpening streets("MapScene", &streetsShownOnOpening);

/// The country's land, and the rest of it: its paths and the cities' markers, each on a large page of its own.
const std::vector<std::string> theCountry = {"places/world/land", "places/world"};
/// How long the streets stand at most, once the player asks for the country, while it is read.
constexpr double longestWaitForTheCountry = 0.8;

/// The streets that the camera opens over and stays on fill the screen, and hide the country below them, whose pages
/// are read once the camera is asked to leave.
std::vector<std::string> countryBelowTheStreets() {
    const MapCameraOptions& options = MapCameraOptions::GetInstance();
    if (options.zoomWithoutCityMap || options.zoomToWorldMap) return {};
    return theCountry;
}

const engine::PicturesCoveredOnOpening country("MapScene", &countryBelowTheStreets);

} // namespace

ENGINE_COMPONENT(MapCamera);

void MapCamera::describe(engine::Binding<MapCamera>& bind) {
    ENGINE_BIND(Cities, _mainMapCanvas, blendTime, blendCurve, CloseMapScene);
}

MapCityPrefab& MapCamera::city(Location location) {
    return *current().Cities.at(isCity(location) ? static_cast<std::size_t>(location) - 1 : 0);
}

void MapCamera::onCreate() {
    instance = this;
}

void MapCamera::start() {
    const MapCameraOptions options = std::exchange(MapCameraOptions::GetInstance(), {});
    const Location location = cityToOpenOver(options);
    move = run(options.zoomToWorldMap ? ZoomOutFromLocation(location, options.zoomWithoutCityMap)
                                      : SnapToLocation(location, options));
}

engine::Routine MapCamera::SnapToLocation(Location location, MapCameraOptions options) {
    MapCityPrefab& target = city(location);
    _savedView = _mainMapCanvas->CheckPosition({target.object().worldPosition()});
    moveTo(target.viewOver(options.sceneId));
    arrive(target, options.zoomWithoutCityMap ? 0 : 1);
    target.cityMap().InitSceneBeforeActivation();

    co_await engine::endOfFrame();
    if (!options.goToBattleMap) co_return;
    target.BattleMapActive(true);
    if (options.openPrestigePanelOnEnter) target.cityMap().ActivateCorrectBattleMapPanel();
}

engine::Routine MapCamera::ZoomOutFromLocation(Location location, bool withoutCityMap) {
    MapCityPrefab& origin = city(location);
    _savedView = _mainMapCanvas->halfwayOver(origin.object().worldPosition());
    moveTo(origin.viewOver({}));
    arrive(origin, withoutCityMap ? 0 : 1);

    co_await engine::until([this] { return hasFocus; });
    co_await BlendToLocation(std::nullopt, true);
}

void MapCamera::GoTo(std::optional<Location> destination, bool instant) {
    move.stop();
    if (!destination) MapCameraOptions::ResetCameraOptions();
    move = run(BlendToLocation(destination, instant));
}

engine::Routine MapCamera::BlendToLocation(std::optional<Location> destination, bool instant) {
    // The glide out shows the country from its first frame, which would otherwise read its pages while the player
    // watches: the streets, which hide it, stand until they are in hand. The reader's room keeps the second part in its
    // file until the first lies on the graphics card.
    if (!destination && !instant) {
        engine::pagesAhead().expectPictures(theCountry, leastScaleOfTheCountry());
        co_await engine::pagesInHand(longestWaitForTheCountry);
    }
    if (_mainMapCanvas->holdsCamera()) _savedView = view;
    release();

    const MapCameraOptions options = std::exchange(MapCameraOptions::GetInstance(), {});
    const engine::Ref<MapCityPrefab> target = destination ? &city(*destination) : nullptr;
    const float goal = options.zoomWithoutCityMap ? 0 : 1;
    const Viewpoint from = view;
    const Viewpoint to = target ? target->viewOver(options.sceneId) : _savedView;

    const auto glide = [&](float share) {
        const float eased = blendCurve.evaluate(share);
        moveTo({glm::mix(from.place, to.place, eased), std::lerp(from.distance, to.distance, eased)});
        // The streets come late, when the camera is nearly there, and go early.
        for (const auto& each : Cities) {
            const bool comes = each == target;
            each->SetZoom(std::lerp(each->zoom(), comes ? goal : 0, comes ? std::pow(eased, 4.0f) : eased));
        }
    };
    if (!instant) co_await engine::realTween(blendTime, glide);

    moveTo(to);
    arrive(target, goal);
    // The streets hide the country again: its pages go now rather than 10 s after the glide last drew them.
    if (target && goal > 0) engine::pagesAhead().noteCovered(theCountry);
    if (target && options.goToBattleMap) target->BattleMapActive(true);
}

void MapCamera::release() {
    _mainMapCanvas->forgetCamera();
    for (const auto& each : Cities) {
        each->canvas().forgetCamera();
        each->setInteractable(true);
        each->BattleMapActive(false);
    }
}

void MapCamera::arrive(engine::Ref<MapCityPrefab> shown, float cityZoom) {
    for (const auto& each : Cities) {
        each->SetZoom(each == shown ? cityZoom : 0);
        each->setInteractable(!shown);
    }
    (shown ? shown->canvas() : *_mainMapCanvas).takeCamera(*this);
}

void MapCamera::moveTo(Viewpoint next) {
    view = next;
    object().setWorldPosition(view.place);
    get<engine::Camera>().setZoom(view.zoom());
    UpdateScale();
}

void MapCamera::UpdateScale() const {
    const float farthest = _mainMapCanvas->farthestDistance();
    const float span = farthest - _mainMapCanvas->nearestDistance();
    for (const auto& each : Cities)
        each->SetScale(span > 0 ? (farthest - view.distance) / span : 0);
}

/// Pixels of the window to a pixel of the country's pages, at the least that any frame over the country draws them:
/// from the camera's farthest distance, with the cities' markers at their smallest, for the picture that holds the
/// most of its page's pixels to a unit.
float MapCamera::leastScaleOfTheCountry() const {
    const float leastZoom = Viewpoint::focalLength / _mainMapCanvas->farthestDistance();
    float leastScaleOfItsObjects = 1;
    for (const auto& each : Cities)
        leastScaleOfItsObjects = std::min(leastScaleOfItsObjects, each->leastMarkerScale());

    float mostPixelsToAUnit = 0;
    for (const std::string& picture : theCountry) {
        const std::vector<engine::Sprite> sprites = engine::sprites().exists(picture)
                                                        ? std::vector{engine::sprites().find(picture)}
                                                        : engine::sprites().atlas(picture);
        for (const engine::Sprite& sprite : sprites) {
            const engine::SpriteShape& shape = sprite.shape();
            const engine::Vec2 pixelsToAUnit = shape.source.size() / (shape.size * shape.covered.size());
            mostPixelsToAUnit = std::max({mostPixelsToAUnit, pixelsToAUnit.x, pixelsToAUnit.y});
        }
    }
    if (!(mostPixelsToAUnit > 0)) return 0;
    return engine::screen().pixelsPerUnit() * leastZoom * leastScaleOfItsObjects / mostPixelsToAUnit;
}

void MapCamera::CloseMapScene() {
    MapCameraOptions::ResetCameraOptions();
    SceneChangeManager::LoadScene(sceneNameOf(GameManager::getActiveSceneId()));
}

} // namespace game
