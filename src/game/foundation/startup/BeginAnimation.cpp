/*
 * Runs the intro: start brings up the services and sets the length, update waits, and startOrn
 * picks the first screen and loads the loading scene. Both update and the start button lead to
 * startOrn, and the component's enabled state lets only the first of them through.
 */
#include "game/foundation/startup/BeginAnimation.h"

#include "engine/audio/AudioSource.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/saves/SecurePlayerPrefs.h"
#include "game/foundation/scenes/LoadingPanelController.h"
#include "game/foundation/startup/LowMemAlerter.h"
#include "game/foundation/startup/SystemSettings.h"
#include "game/progression/map/MapCameraOptions.h"
#include "game/shop/VideoAds.h"
#include "game/social/events/EventInfos.h"
#include "platform/Setting.h"
#include "platform/desktop/CrashReports.h"
#include "platform/desktop/Device.h"

namespace game {
namespace {

using platform::preferences;

const platform::Setting<std::string> crashReporterKey{"crashReporterKey", "5c1e7a90d3b84f26a1c07e5d92b6f438"};

constexpr float extraSecondsOfFirstIntro = 5;

void startCrashReports() {
    try {
        // A key that is refused as an invalid argument is only logged, so the game starts without
        // crash reports. Other exceptions pass through.
        platform::crashReports().start(crashReporterKey.get());
    } catch (const std::invalid_argument& error) {
        VexLogger::Error(std::string("Cannot start the crash reports: ") + error.what());
    }
}

} // namespace

ENGINE_COMPONENT(BeginAnimation);

void BeginAnimation::describe(engine::Binding<BeginAnimation>& bind) {
    ENGINE_BIND(music, totalTime, midEndloadingTime, lowEndloadingTime, OnStartButtonClicked);
}

void BeginAnimation::onCreate() {
    SystemSettings::sortDevice();
}

void BeginAnimation::start() {
    startCrashReports();
    LowMemAlerter::GetInstance();
    VideoAds::getInstance();
    EventInfos::getInstance(false);
    SecurePlayerPrefs::SetInt("AdsReady", 0);
    SecurePlayerPrefs::SetInt("INIT", 0);

    // The key is missing until the first intro has run. With the default of 7 seconds that intro
    // waits for second 12 and plays its music; later ones stop the music at once.
    if (preferences().hasKey("StartAnimation"))
        music->stop();
    else
        totalTime += extraSecondsOfFirstIntro;
    preferences().setInt("StartAnimation", 1);
}

void BeginAnimation::update() {
    const double now = engine::clock().time();
    const bool isIntroOver = now > totalTime && !music->isPlaying();
    // A scene id that is set means the save is loaded, and it ends the wait even while the music
    // plays.
    if (isIntroOver || !GameManager::getActiveSceneId().empty()) {
        startOrn();
    } else if (now > midEndloadingTime) {
        // With the default limits, second 30 clears the high flag and sets the middle one, and
        // second 61 clears the middle one and sets the low one. Only the flags change here; the
        // frame rate and render scale chosen by sortDevice stay.
        SystemSettings::highEndDevice = false;
        SystemSettings::midEndDevice = now <= lowEndloadingTime;
        if (now > lowEndloadingTime) SystemSettings::lowEndDevice = true;
    }
}

void BeginAnimation::OnStartButtonClicked() {
    if (!DoubleClickSuppressor::suppress()) startOrn();
}

void BeginAnimation::startOrn() {
    if (!isEnabled()) return;
    // Disabled before anything else, so that a click and an update cannot both start a switch.
    setEnabled(false);

    // It stays 1 until the first story fight begins.
    if (preferences().getInt("FirstStart", 1) == 1) {
        MapCameraOptions::SetCameraOptions({.zoomToWorldMap = true,
                                            .zoomWithoutCityMap = true,
                                            .optionalTargetLocation = Location::Location1,
                                            .sceneId = std::string(firstSceneId)});
        // The test above takes a missing key for 1, but GameManager::goBack reads it without
        // naming a default, so the value has to be stored.
        preferences().setInt("FirstStart", 1);
        preferences().setString("AppVersionInstalled", platform::Device::appVersion);
        LoadingPanelController::SetSceneToLoad("MapScene");
    } else if (GameManager::productionSceneOpen || SaveLoadManager::isOutdatedSaveLoaded()) {
        // A save of an old version can only be started over, and only a business offers that: in the fight hub the
        // first save would pass it off as a current one.
        LoadingPanelController::SetSceneToLoad(sceneNameOf(GameManager::getActiveSceneId()));
    } else {
        LoadingPanelController::SetSceneToLoad("FightSystemScene");
    }
    engine::scenes().load("LoadingScene");
}

} // namespace game
