/*
 * Ties an open production scene's money texts, prestige count and floor blockade to the shared
 * game state. Creation looks up the texts, start fills them, and a timer refreshes boss money and
 * the income rate; cash and boss money come from GameManager, the rate from the scene's
 * ProductionHub. Prestige and blockade fields are loaded from a business's record by
 * initFromSceneInfo and copied back by setSceneInfos, so loading has to come before the blockade
 * getters are of use. The class also turns a picture tag and a scene id into a resource folder.
 */
#include "game/foundation/state/GameSceneManager.h"

#include "engine/Engine.h"
#include "engine/graphics/Text.h"
#include "game/foundation/Scripts.h"
#include "game/foundation/saves/SaveLoadManager.h"
#include "game/foundation/saves/SecurePlayerPrefs.h"
#include "game/foundation/state/GameManager.h"
#include "game/foundation/state/ProductionHub.h"
#include "game/foundation/text/CommonTexts.h"
#include "game/foundation/text/ScriptTexts.h"
#include "game/idle/boosts/BoostManager.h"
#include "game/idle/boosts/InstantCashManager.h"
#include "game/idle/flow/GetAwayCar.h"

#include "game/foundation/time/GameClock.h"
#include <limits>
#include <ranges>

namespace game {
namespace {

constexpr double managerBlinkSeconds = 1;
/// A second video within this time starts the wait.
constexpr double videoWindowSeconds = 3600;

std::int64_t nowTicks() {
    return GameClock::utcNow().ticks();
}

double secondsSince(std::int64_t ticks) {
    return GameClock::since(ticks).totalSeconds();
}

} // namespace

ENGINE_COMPONENT(GameSceneManager);

void GameSceneManager::describe(engine::Binding<GameSceneManager>& bind) {
    ENGINE_BIND(spriteLocations);
}

void GameSceneManager::SpriteLocation::describe(engine::Binding<SpriteLocation>& bind) {
    ENGINE_BIND(tag, path);
}

std::string GameSceneManager::GetSceneId() {
    const std::string openId = getSceneIdFromSceneName(baseSceneName());
    return openId.empty() ? GameManager::getActiveSceneId() : openId;
}

bool GameSceneManager::isHeadquarterScene() {
    return baseSceneName() == "QuarterScene";
}

std::string GameSceneManager::localizeLocation(std::string_view sceneId) {
    return businessName(sceneId);
}

GameSceneManager::OpMode GameSceneManager::getOpMode() {
    if (opMode != OpMode::UNDEFINED) return opMode;

    // The car may be inactive and still counts. Its mode is kept for later calls; while there is
    // no car the result stays UNDEFINED, isNormalMode and isDeliverMode are both false, and the
    // next call searches again.
    if (const auto car = engine::findAny<GetAwayCar>(engine::Inactive::Include)) opMode = car->getOpMode();
    return opMode;
}

void GameSceneManager::setCashText() {
    if (cashText) cashText->setText(GameManager::getCashMoney(GameManager::getCurrentLocation()).ToString());
}

void GameSceneManager::setIdleCashText() {
    const auto hub = findScripts<ProductionHub>();
    if (!hub) return;

    // Storing the rate replaces whatever setIdleCash put there, so getIdleCashInScene agrees with
    // the text.
    idleCashInScene = hub->currentIdleCash();
    if (idleCashText) idleCashText->setText(idleCashInScene.ToString() + localize("perSecond"));
}

void GameSceneManager::setBossMoneyText() {
    if (superCashMoneyText) superCashMoneyText->setText(std::to_string(GameManager::getBossMoney()));
}

engine::Ref<engine::Object> GameSceneManager::getCashTransform() const {
    return cashText ? cashText->object().parent() : nullptr;
}

// Starts stage 1 now for this floor, with no videos counted and no video wait pending.
// blockadeNumber keeps its value, and nothing is saved here.
void GameSceneManager::resetBlockadeValues(int thisIdle) {
    blockadeStartTimeTicks = nowTicks();
    blockadeVideoTimeTicks = 0;
    blockadeVideoWaitTimeTicks = 0;
    blockadeVideosWatched = 0;
    blockadeThisIdle = thisIdle;
    blockadeStage = 1;
}

void GameSceneManager::setNextBlockageStage() {
    ++blockadeStage;
    blockadeStartTimeTicks = nowTicks();
    SaveLoadManager::Save();
}

void GameSceneManager::endBlockade() {
    ++blockadeStage;
    // Zero means that no blockade runs: isBlockadeActive turns false and getBlockadeTime gives -1.
    // Called in stage 2, the step above makes the stage 3, which isBlockadeFinished accepts.
    blockadeStartTimeTicks = 0;
    SaveLoadManager::Save();
}

void GameSceneManager::progressBlockadeNumber() {
    ++blockadeNumber;
    SaveLoadManager::Save();
}

float GameSceneManager::getBlockadeTime() const {
    if (blockadeStartTimeTicks == 0) return -1;
    // Each video counts as 1800 seconds served: 600 seconds after the start with two videos
    // watched, the result is 600 + 3600 = 4200.
    return static_cast<float>(secondsSince(blockadeStartTimeTicks)) +
           BlockadeVideoTimeBonus * static_cast<float>(blockadeVideosWatched);
}

void GameSceneManager::unblockVideoWatched() {
    ++blockadeVideosWatched;
    // Compares with the previous video, so it must run before that time is overwritten below.
    // Videos at 0 and 3000 seconds start the wait at 3000; a gap of 4000 seconds would not.
    if (blockadeVideoTimeTicks != 0 && secondsSince(blockadeVideoTimeTicks) <= videoWindowSeconds)
        blockadeVideoWaitTimeTicks = nowTicks();
    blockadeVideoTimeTicks = nowTicks();
}

// Counts down from 1800 seconds: 600 seconds into the wait it returns 1200. It is not a plain
// getter, since the first call after the wait has run out clears it.
double GameSceneManager::getBlockadeVideoWaitTime() {
    if (blockadeVideoWaitTimeTicks == 0) return 0;

    const double left = BlockadePlayVideoWaitTime - secondsSince(blockadeVideoWaitTimeTicks);
    if (left > 0) return left;
    // Forgetting the last video as well makes the next one count as a first, so it cannot start a
    // new wait by itself.
    blockadeVideoTimeTicks = 0;
    blockadeVideoWaitTimeTicks = 0;
    return 0;
}

int GameSceneManager::initBlockadeNumber() const {
    // Floor indices are negative here: -11 gives 3, and a floor that is not listed gives 1.
    static const std::map<int, int> numberByFloor{{-6, 2}, {-11, 3}, {-16, 4}, {-21, 5}, {-26, 6}};
    return numberByFloor.contains(blockadeThisIdle) ? numberByFloor.at(blockadeThisIdle) : 1;
}

// IdleCash, NumUnlockedFloors and X2Boost are left as the record has them. A new blockade field
// has to be added both here and in initFromSceneInfo, or it is lost between scenes.
void GameSceneManager::setSceneInfos(SceneInfo& sceneInfo) const {
    sceneInfo.SceneId = GetSceneId();
    sceneInfo.PrestigeCounter = prestigeCounter;
    sceneInfo.BlockadeStartTimeTicks = blockadeStartTimeTicks;
    sceneInfo.BlockadeVideoTimeTicks = blockadeVideoTimeTicks;
    sceneInfo.BlockadeVideoWaitTimeTicks = blockadeVideoWaitTimeTicks;
    sceneInfo.BlockadeVideosWatched = blockadeVideosWatched;
    sceneInfo.BlockadeThisIdle = blockadeThisIdle;
    sceneInfo.BlockadeStage = blockadeStage;
    sceneInfo.BlockadeNumber = blockadeNumber;
}

void GameSceneManager::initFromSceneInfo(SceneInfo& sceneInfo) {
    if (SecurePlayerPrefs::GetInt("IncrementPrestige") == 1) {
        // The record itself is raised, not just the field, and the key is then deleted so that one
        // prestige is counted once.
        ++sceneInfo.PrestigeCounter;
        SecurePlayerPrefs::DeleteKey("IncrementPrestige");
    }
    prestigeCounter = sceneInfo.PrestigeCounter;
    blockadeStartTimeTicks = sceneInfo.BlockadeStartTimeTicks;
    blockadeVideoTimeTicks = sceneInfo.BlockadeVideoTimeTicks;
    blockadeVideoWaitTimeTicks = sceneInfo.BlockadeVideoWaitTimeTicks;
    blockadeVideosWatched = sceneInfo.BlockadeVideosWatched;
    blockadeThisIdle = sceneInfo.BlockadeThisIdle;
    blockadeStage = sceneInfo.BlockadeStage == 0 ? 1 : sceneInfo.BlockadeStage;
    // Zero stands for a number not yet set. initBlockadeNumber reads blockadeThisIdle, so that
    // field must be filled before this line.
    blockadeNumber = sceneInfo.BlockadeNumber == 0 ? initBlockadeNumber() : sceneInfo.BlockadeNumber;
}

std::string_view GameSceneManager::spriteLocationOf(std::string_view tag) const {
    // The scene's own entries come after the defaults.
    for (const SpriteLocation& location : spriteLocations | std::views::reverse) {
        if (location.tag == tag) return location.path;
    }
    // An unknown tag gives an empty path, which leaves GetSceneElementPath with the bare scene
    // folder.
    return {};
}

std::string GameSceneManager::GetSceneElementPath(std::string_view tag, std::string_view subDir,
                                                  std::string_view sceneId) const {
    if (tag == "GetAwayCar1940FordCoupé") return "SceneElements_G6";

    const std::string id = sceneId.empty() ? GetSceneId() : std::string(sceneId);
    // Pictures are shared by a letter's businesses in all cities: "B3" uses "B1".
    std::string owner = id == eventSceneId ? "G1" : id.substr(0, 1) + '1';
    std::string_view location = spriteLocationOf(tag);
    // A path of two characters, or with a slash in third place, names another owner. "B2/Doors"
    // becomes owner "B2" and folder "Doors"; "B2" alone leaves no folder, while "Doors" keeps the
    // default owner.
    if (location.size() == 2 || (location.size() > 2 && location[2] == '/')) {
        owner = location.substr(0, 2);
        location.remove_prefix(std::min<std::size_t>(3, location.size()));
    }

    // A given subDir replaces the tag's folder but not a borrowed owner: "B2/Doors" with subDir
    // "Icons" gives "SceneElements_B2/Icons".
    const std::string_view folder = subDir.empty() ? location : subDir;
    return "SceneElements_" + owner + (folder.empty() ? "" : "/") + std::string(folder);
}

void GameSceneManager::onCreate() {
    superCashMoneyText = engine::findComponent<engine::Text>("SuperCashText");
    if (isHeadquarterScene()) return;

    cashText = engine::findComponent<engine::Text>("CashText");
    idleCashText = engine::findComponent<engine::Text>("IdleCashText");
    if (const auto buttons = engine::findObject("LeftButtonPanel"))
        powerUpExclamationMark = buttons->find("PowerUpButton/ExclamationMark");
}

void GameSceneManager::start() {
    gameStarted = !SaveLoadManager::isOutdatedSaveLoaded();
    showManagerEffectTime = true;
    showManagerEffectActTime = engine::clock().time();
    setBossMoneyText();
    setCashText();
    setIdleCashText();
}

void GameSceneManager::update() {
    if (tickTimer.tick()) {
        setBossMoneyText();
        setIdleCashText();
    }
    if (isHeadquarterScene()) return;

    if (engine::clock().time() - showManagerEffectActTime >= managerBlinkSeconds) {
        showManagerEffectTime = !showManagerEffectTime;
        // Restarts from the current time, so a long frame causes one switch, not several.
        showManagerEffectActTime = engine::clock().time();
    }

    // At the largest finite double, production is halted and the cash is set by setCashToMaxValue.
    if (GameManager::getCashMoney() >= std::numeric_limits<double>::max()) {
        gameStarted = false;
        GameManager::setCashToMaxValue();
    }

    const bool hasPowerUps = !BoostManager::getInstance().availableBoostsList.empty() ||
                             !InstantCashManager::getInstance().availableItemsList.empty();
    if (powerUpExclamationMark) powerUpExclamationMark->setActive(hasPowerUps);
}

} // namespace game
