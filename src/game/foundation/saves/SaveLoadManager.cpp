/*
 * Restores the game save and, in a production scene, that scene's save as the component is
 * created, then writes them back on request, after an interval, on pause and on quit. The static
 * methods share one optional record, gameSave: capture fills it from the running game before a
 * write, and restore hands it back after a read. The game is loaded before the scene, and isLoaded
 * is set after both, because Save does nothing until then. Leaving the game saves the tutorial
 * steps, the features, the game and the scene in one batch and then uploads them.
 */
#include "game/foundation/saves/SaveLoadManager.h"

#include "engine/Engine.h"
#include "game/foundation/Scripts.h"
#include "game/foundation/cloud/CloudSave.h"
#include "game/foundation/notifications/NotificationManager.h"
#include "game/foundation/online/Claims.h"
#include "game/foundation/online/analytics/EventTrackingBase.h"
#include "game/foundation/saves/GameSaveData.h"
#include "game/foundation/saves/SaveData.h"
#include "game/foundation/saves/SaveHooks.h"
#include "game/foundation/saves/SecurePlayerPrefs.h"
#include "game/foundation/saves/TutorialSettings.h"
#include "game/foundation/scenes/LoadingPanelController.h"
#include "game/foundation/scenes/SceneChangeManager.h"
#include "game/foundation/state/GameManager.h"
#include "game/foundation/state/GameSceneManager.h"
#include "game/foundation/state/ProductionHub.h"
#include "game/foundation/text/ScriptTexts.h"
#include "game/foundation/util/VexLogger.h"
#include "game/idle/offline/OfflineManager.h"
#include "game/shop/ShopManager.h"
#include "game/shop/VideoAds.h"
#include "platform/accounts/Consent.h"
#include "platform/files/Preferences.h"

#include "game/foundation/time/GameClock.h"
#include <fmt/format.h>

namespace game {
namespace {

constexpr double saveInterval = 300;
constexpr std::string_view introScene = "StartAnimation";

/// As last loaded or saved, so that a field keeps its value in a scene that lacks its owner.
auto& gameSave = engine::state<std::optional<GameSaveData>>();

std::string resetKeyOf(const std::string& sceneId) {
    return "ResetScene_" + sceneId;
}

/// Only written down: the game itself never reads the advertising id.
void logAdvertisingId(const platform::AdvertisingId& answer) {
    VexLogger::Info(fmt::format("RequestAdvertisingIdentifierAsync: advertisingId {} {} {}", answer.id,
                                answer.trackingEnabled ? "True" : "False", answer.error));
}

/// The preferences may be lost, in a damaged file say, while the saves go on: the opening that they keep track of is
/// not played again over a game whose first business's tutorial has opened the map, or has finished.
void markOpeningPassed() {
    constexpr int firstFightOver = 3;
    constexpr int mapOpened = 40;
    platform::Preferences& preferences = platform::preferences();
    const bool isOpeningForgotten = !preferences.hasKey(introScene) && !preferences.hasKey("FirstStart");
    // Either key shows that the preferences still keep track of the opening, so both must be
    // missing. A new game, at step 0, stops here, as does step 39; step 40 goes on.
    if (!isOpeningForgotten || TutorialSettings::GetInt(firstSceneId) < mapOpened) return;

    preferences.setInt(introScene, 1);
    preferences.setInt("FirstStart", firstFightOver);
    if (preferences.getString("dataPrivacy").empty()) preferences.setString("dataPrivacy", "checked");
    if (!preferences.hasKey("FirstDialog")) preferences.setInt("FirstDialog", 1);
}

/// Time away is counted from here.
void markOfflineStart() {
    if (baseSceneName() != "FightSystemScene") OfflineManager::oldDateTime = GameClock::utcNow();
}

} // namespace

ENGINE_COMPONENT(SaveLoadManager);

void SaveLoadManager::Save(bool saveGameDataOnly, bool saveSceneDataOnly) {
    const auto manager = findScripts<SaveLoadManager>();
    const auto hub = findScripts<ProductionHub>();
    // Outside a production scene too: a reward paid in the fight hub lives in the game save.
    if (!manager || !manager->isLoaded || !gameSave) return;

    // The game save counts what the business earned: the two belong together.
    const SaveBatch batch;
    // Each flag leaves out the other part, so setting both writes nothing.
    if (!saveSceneDataOnly) {
        gameSave->capture();
        SaveToJSon(FileType::Game, *gameSave);
    }
    if (hub && !saveGameDataOnly) writeScene(*hub);
}

bool SaveLoadManager::isSaving() {
    const auto manager = findScripts<SaveLoadManager>();
    return manager && manager->isLoaded && gameSave && findScripts<ProductionHub>() && !isOutdatedSaveLoaded();
}

void SaveLoadManager::saveGameAndScene() {
    Save();
}

void SaveLoadManager::saveWithGame(const std::function<void()>& saveOwn) {
    const SaveBatch batch;
    saveOwn();
    saveGameAndScene();
}

void SaveLoadManager::SaveAllToServer() {
    markOfflineStart();
    {
        const SaveBatch batch;
        // Forced, so the tutorial file is written even when no step has changed. The hooks come
        // before the game save so that what they change can still be captured.
        TutorialSettings::Save(true);
        SaveHooks::callAll(&SaveHooks::saveBeforeUpload);
        saveGameAndScene();
    }
    CloudSave::uploadJsonToServer();
}

std::optional<SaveData> SaveLoadManager::getSaveDataForSceneId(std::string_view sceneId) {
    return LoadFromJSon<SaveData>(SaveFile::ofScene(sceneId));
}

void SaveLoadManager::saveSpecificScene(std::string_view sceneId, const SaveData& save) {
    SaveToJSon(SaveFile::ofScene(sceneId), save);
}

bool SaveLoadManager::isOutdatedSaveLoaded() {
    return gameSave && gameSave->isOutdated();
}

void SaveLoadManager::onCreate() {
    platform::consent().requestAdvertisingId(&logAdvertisingId);
    STOP_SAVING = false;
    loadGame();
    const auto hub = findScripts<ProductionHub>();
    if (hub) loadScene(*hub);
    // loadGame and loadScene write files directly where they must, since Save returns early until
    // this is set.
    isLoaded = true;

    if (isOutdatedSaveLoaded()) {
        if (findScripts<GameSceneManager>()) offerFreshStart();
    } else if (hub) {
        after(saveInterval, [] { Save(); });
        Claims::savesStand();
    }
}

void SaveLoadManager::loadGame() {
    const bool isNewGame = !JsonOrEncryptedFileExists(FileType::Game);
    if (isNewGame) CreateGameJson();

    // The record is assigned only once fromFile has returned, so a file that fails to convert
    // leaves gameSave as it was.
    const bool wasRead =
        readJSon(FileType::Game, [](const engine::Json& json) { gameSave = GameSaveData::fromFile(json); });
    if (!wasRead) {
        // After a failed read, a record kept from an earlier scene is preferred to a new game and
        // is written over the file.
        if (!gameSave) gameSave = GameSaveData::newGame();
        SaveToJSon(FileType::Game, *gameSave);
    }
    // A game that kept no latest time of its own yet goes on from the last moment that its save knew.
    GameClock::takeSavedStamp(isNewGame || !wasRead ? engine::DateTime() : gameSave->latestStamp());
    gameSave->restore();
    markOpeningPassed();
}

void SaveLoadManager::CreateGameJson() {
    ResetGame();
    // The intro's key goes and the businesses' steps become 0, so markOpeningPassed, which wants
    // at least step 40, does not mark the opening as passed.
    platform::preferences().deleteKey(introScene);

    for (const std::string& sceneId : sceneOrderList())
        TutorialSettings::SetInt(sceneId, 0);
    TutorialSettings::Save();
    TutorialSettings::SetInt("ActiveTutorial", 0);

    SaveToJSon(FileType::Game, GameSaveData::newGame());
}

void SaveLoadManager::loadScene(ProductionHub& hub) {
    const std::string sceneId = GameSceneManager::GetSceneId();
    GameManager::setActiveSceneId(sceneId);

    const bool isReset = platform::preferences().hasKey(resetKeyOf(sceneId));
    if (isReset && sceneId == firstSceneId) DeleteAllSceneFiles();
    // Deleted once noted in isReset, or each later load would wipe the business again.
    platform::preferences().deleteKey(resetKeyOf(sceneId));

    const bool isPrestige = SecurePlayerPrefs::GetInt("IncrementPrestige") == 1;
    SceneInfo& info = *GameManager::getSceneInfo(sceneId, true);
    hub.initFromSceneInfo(info);
    // A reset or prestige skips reading altogether. After a failed read, InitializeIdles runs a
    // second time inside CreateSceneJSon.
    if (isReset || isPrestige || !readScene(hub, sceneId)) CreateSceneJSon(hub, sceneId);

    // The business has just been wiped, so what was gained for it must not wait for the next save.
    if (isPrestige && gameSave) {
        gameSave->savedSceneInfos = GameManager::getSceneInfos();
        // Save would return early here, as isLoaded is still false, so the record is written
        // directly.
        SaveToJSon(FileType::Game, *gameSave);
    }
    sceneLoaded = !isOutdatedSaveLoaded();
}

bool SaveLoadManager::readScene(ProductionHub& hub, const std::string& sceneId) {
    hub.InitializeIdles();
    return readJSon(SaveFile::ofScene(sceneId), [&hub](const engine::Json& json) {
        // Converted before anything is assigned, so a save that throws here changes neither the
        // money nor what the hub holds.
        const auto save = engine::fromJson<SaveData>(json);
        GameSceneManager::moneyInTransferStation = save.savedTransferStationMoney;
        hub.readSceneSave(save);
    });
}

void SaveLoadManager::CreateSceneJSon(ProductionHub& hub, const std::string& sceneId) {
    hub.InitializeIdles();
    SaveData save;
    // The hub, fresh from InitializeIdles, supplies the starting values. Reading the same save
    // back at the end puts a new scene through the same restore step as a saved one.
    hub.writeSceneSave(save);
    save.savedBoostInfo = BoostInfo::videoBoost();
    save.savedCalculatedOfflineEarnings = 0;
    save.savedStartTimeTicksOfFastForwardBoost = 0;
    save.savedDateTimeTicks = GameClock::utcNow().ticks();
    saveSpecificScene(sceneId, save);

    GameSceneManager::moneyInTransferStation = 0;
    hub.readSceneSave(save);
}

void SaveLoadManager::writeScene(ProductionHub& hub) {
    SaveData save;
    hub.writeSceneSave(save);
    save.savedDateTimeTicks = GameClock::utcNow().ticks();
    save.savedTransferStationMoney = GameSceneManager::moneyInTransferStation;
    saveSpecificScene(GameSceneManager::GetSceneId(), save);
}

void SaveLoadManager::offerFreshStart() {
    GameSceneManager::gameStarted = false;
    engine::instantiate("DaCapoAlFine", GameManager::FindCanvasObject()).setName("DaCapoAlFine");
}

void SaveLoadManager::start() {
    for (const std::string& sceneId : sceneOrderList()) {
        // loadScene must already have cleared the key of the scene now standing, or its new file
        // would be deleted here. The keys of other scenes stay until those scenes are loaded.
        if (platform::preferences().hasKey(resetKeyOf(sceneId))) DeleteSceneFile(sceneId);
    }
}

void SaveLoadManager::update() {
    // Checked before takeUntoldTrouble is called, so that no report is fetched while a second
    // scene or the loading panel is in the way.
    const bool isScreenFree = engine::scenes().count() == 1 && !LoadingPanelController::IsAnimating();
    if (!isScreenFree || baseSceneName() == introScene) return;

    if (const auto trouble = takeUntoldTrouble())
        SceneChangeManager::LoadSceneAndStartDialog<std::string>("MessageScene", localize(*trouble));
}

void SaveLoadManager::onPause(bool paused) {
    if (!paused) {
        // Cleared on return, so that the next pause counts as leaving unless an ad or a purchase
        // has set its flag again.
        VideoAds::watchingAddOnly = false;
        ShopManager::startedInAppPurchase = false;
        return;
    }

    const bool isComingRightBack = VideoAds::watchingAddOnly || ShopManager::startedInAppPurchase;
    if (isComingRightBack)
        markOfflineStart();
    else if (baseSceneName() != introScene)
        leaveGame();
}

void SaveLoadManager::onQuit() {
    VexLogger::RedInfo("SaveLoadManager: the quit handling starts");
    // Unlike a pause, a quit saves in the intro scene and during an ad or purchase too.
    leaveGame();
}

void SaveLoadManager::leaveGame() {
    // Guarded, so that a fault in the logout request cannot keep the saves below from running.
    if (findScripts<EventTrackingBase>()) engine::guarded("logout", &EventTrackingBase::startLogoutEventRequest);
    SaveAllToServer();
    NotificationManager::handleNotifications();
    GameClock::writeDown();
}

} // namespace game
