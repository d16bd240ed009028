/*
 * Holds the class-wide state of the running game, such as the money, the scene infos and the login
 * days, and the rules for changing it. Cash is kept for each location and boss money as one whole
 * number, and both are tested for sufficiency before anything is taken. The scene infos are a
 * store that the open scene's ProductionHub refreshes through updateCurrentSceneInfo, which the
 * idle cash queries call before they read. The component itself starts the shop and the social
 * network, brings the mixer in line with the sound settings and handles the back key that no panel
 * used.
 */
#include "game/foundation/state/GameManager.h"

#include "engine/Engine.h"
#include "engine/audio/Mixer.h"
#include "engine/base/Numbers.h"
#include "engine/base/Strings.h"
#include "game/foundation/Scripts.h"
#include "game/foundation/online/analytics/AttributionStart.h"
#include "game/foundation/online/analytics/DataForms.h"
#include "game/foundation/online/analytics/EventTrackingBase.h"
#include "game/foundation/panels/BackStack.h"
#include "game/foundation/saves/SaveData.h"
#include "game/foundation/saves/SaveLoadManager.h"
#include "game/foundation/scenes/SceneChangeManager.h"
#include "game/foundation/state/GameSceneManager.h"
#include "game/foundation/state/ProductionHub.h"
#include "game/foundation/util/Messenger.h"
#include "game/foundation/util/VexLogger.h"
#include "game/progression/prestige/Prestige.h"
#include "game/shop/ShopItemsManager.h"
#include "game/shop/ShopManager.h"
#include "game/shop/VideoAds.h"
#include "game/shop/offers/IAPOfferManager.h"
#include "game/story/QuestReport.h"
#include "game/story/StoryQuestManager.h"
#include "platform/accounts/SocialNetwork.h"
#include "platform/files/Preferences.h"

#include "game/foundation/time/CalendarDays.h"
#include "game/foundation/time/GameClock.h"
#include <algorithm>
#include <limits>

namespace game {
namespace {

using engine::DateTime;

// Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
int wholeUnits(double amount) {
    return engine::checkedInt(engine::roundEven(amount));
}

IdleNumber amountIn(const std::map<Location, IdleNumber>& amounts, Location location) {
    // Looked up with find, as operator[] would add an entry for every location that is merely
    // asked about.
    const auto entry = amounts.find(location);
    return entry == amounts.end() ? IdleNumber() : entry->second;
}

} // namespace

ENGINE_COMPONENT(GameManager);

void GameManager::describe(engine::Binding<GameManager>& bind) {
    ENGINE_BIND(callStoryMiniGame, callCompetitiveMiniGame);
}

void GameManager::setActiveSceneId(std::string_view sceneId) {
    activeSceneId = sceneId;
    cashLocation = getCurrentLocation();
}

IdleNumber GameManager::getCashMoney(Location location) {
    return location == Location::UnknownLocation ? IdleNumber() : amountIn(cashMoneyDictionary, location);
}

void GameManager::setCashToMaxValue() {
    setCashMoney(getCurrentLocation(), std::numeric_limits<double>::max());
}

// Credits the current location, and counts the same amount towards its total earned and towards a
// story task for earning cash. Spending does not lower that total.
void GameManager::addCashMoney(IdleNumber money) {
    const Location location = getCurrentLocation();
    cashLocation = location;
    setCashMoney(location, getCashMoney(location) + money);
    totalEarnedCashForLocation[location] += money;
    setCurrentlyEarnedCash(money, location);
    Messenger::cashChanged(getCashMoney());
}

void GameManager::removeCashMoneyInLocation(IdleNumber money, Location location) {
    cashLocation = location;
    const IdleNumber cash = getCashMoney(location);
    // If the cash falls short nothing is taken and no error is raised, though the text and the
    // message still go out. The lower limit of 0 is needed because isEnoughMoneyToRemove also
    // accepts cash slightly below the price.
    if (isEnoughMoneyToRemove(money, cash)) setCashMoney(location, std::max(0.0, cash - money));

    GameSceneManager::setCashText();
    Messenger::cashChanged(getCashMoney());
}

bool GameManager::hasEnoughCashMoneyToRemove(IdleNumber needed) {
    return hasEnoughCashMoneyInLocationToRemove(needed, getCurrentLocation());
}

bool GameManager::hasEnoughCashMoneyInLocationToRemove(IdleNumber needed, Location location) {
    return isEnoughMoneyToRemove(needed, getCashMoney(location));
}

// Amounts that read the same count as equal, so a player is not refused over a difference that the
// text does not show. The quick exit compares first: with 10 available, 22 is refused at once as
// it is above 21, while 15 goes on to the comparison of texts.
bool GameManager::isEnoughMoneyToRemove(IdleNumber needed, IdleNumber available) {
    // Texts cannot be equal for amounts this far apart, and buttons ask on every frame.
    if (needed > 2 * available + 1) return false;
    return available >= needed || available.ToString() == needed.ToString();
}

IdleNumber GameManager::getCashMoneyEarnedForLocation(Location location) {
    return amountIn(totalEarnedCashForLocation, location);
}

// The count is for the running task only. It returns to 0 when cash is earned while no such task
// is active, and cash from another location leaves it unchanged.
void GameManager::setCurrentlyEarnedCash(IdleNumber added, Location location) {
    if (!StoryQuestManager::isThisTaskTypeCurrentlyActive(TaskType::EARN_CASH))
        recentlyEarnedCashMoney = 0;
    else if (location == StoryQuestManager::getLoactionForEarningCash())
        recentlyEarnedCashMoney += added;
}

// True if the rounded amount survives the conversion to int. 3000000000 does not, as no 32-bit int
// equals it.
bool GameManager::canHoldBossMoney(double amount) {
    const double whole = engine::roundEven(amount);
    return whole == engine::toInt(whole);
}

void GameManager::setBossMoney(double amount) {
    newBossMoney = wholeUnits(amount);
}

void GameManager::addBossMoney(double amount) {
    // Added up as double, so that the sum cannot overflow an int before toInt converts it.
    newBossMoney = engine::toInt(static_cast<double>(newBossMoney) + wholeUnits(amount));
}

bool GameManager::hasEnoughBossMoneyToRemove(double needed) {
    // Rounded as in removeBossMoney, so the amount tested is the amount taken: a price of 2.5
    // needs 2.
    return engine::roundEven(needed) <= newBossMoney;
}

void GameManager::removeBossMoney(double amount, BossMoneyPurchase purpose, bool track, bool blockade) {
    // Thrown before any event is sent or any balance changed. Callers are expected to ask
    // hasEnoughBossMoneyToRemove first.
    if (!hasEnoughBossMoneyToRemove(amount)) throw std::logic_error("Not enough CashMoney");

    if (track) sentBossMoneyPurchaseEvents(engine::toInt(amount), purpose);
    newBossMoney -= wholeUnits(amount);
    QuestReport::bossMoneySpent(engine::toInt(amount));

    // Offers react only to a tracked purchase that cost something and was not a blockade.
    if (amount > 0 && track && !blockade) IAPOfferManager::onBossMoneySpent();
}

void GameManager::sentBossMoneyPurchaseEvents(int amount, BossMoneyPurchase purpose) {
    EventTrackingBase::startBossMoneyPurchaseEventRequest({amount, purpose, activeSceneId});
    AttributionStart::sendEvent("boss_money_purchase_" + engine::enumName(purpose), std::to_string(amount),
                                engine::enumName(EventTrackingBase::GetGameStage()));
}

// The pointer leads into sceneInfos itself, so writing through it changes the stored entry. Do not
// keep it across a call that may create an entry, since adding one can move the others. Without
// createIfNotAvailable an unknown id gives null.
SceneInfo* GameManager::getSceneInfo(std::string_view sceneId, bool createIfNotAvailable) {
    const auto found = std::ranges::find(sceneInfos, sceneId, &SceneInfo::SceneId);
    if (found != sceneInfos.end()) return &*found;
    if (!createIfNotAvailable) return nullptr;

    SceneInfo& created = sceneInfos.emplace_back();
    created.SceneId = sceneId;
    return &created;
}

SceneInfos& GameManager::getSceneInfos() {
    updateCurrentSceneInfo();
    return sceneInfos;
}

// Has the hub fill in the given info or, without one, the stored entry of the open scene, which is
// created if need be. Outside a scene with a ProductionHub nothing happens and the stored values
// stand.
void GameManager::updateCurrentSceneInfo(SceneInfo* sceneInfo) {
    if (const auto hub = findScripts<ProductionHub>())
        hub->setSceneInfos(sceneInfo ? *sceneInfo : *getSceneInfo(GameSceneManager::GetSceneId(), true));
}

IdleNumber GameManager::getTotalIdleCashOfLocation(Location location) {
    IdleNumber total;
    for (const SceneInfo& info : getSceneInfos()) {
        if (locationOf(info.SceneId) == location) total += info.IdleCash;
    }
    return total;
}

IdleNumber GameManager::getIdleCashForSceneId(std::string_view sceneId) {
    updateCurrentSceneInfo();
    const SceneInfo* info = getSceneInfo(sceneId);
    return info ? info->IdleCash : IdleNumber();
}

void GameManager::updateIdleCashValuesForSceneIds(const std::map<std::string, double>& rates) {
    for (const auto& [sceneId, rate] : rates) {
        // Ids without an entry are skipped, not created.
        if (SceneInfo* info = getSceneInfo(sceneId)) info->IdleCash = rate;
    }
}

// Works on the event scene's saved data and not on live objects: it loads the save, sets the index
// to -1 and writes the save back. Without a save there is nothing to do.
void GameManager::unassignSuperManagerInEventSceneforIdleType(IdleType idleType) {
    auto save = SaveLoadManager::getSaveDataForSceneId(eventSceneId);
    if (!save) return;

    const auto unassign = [](engine::Json& unit) { unit.set("superManagerIndex", -1); };
    switch (idleType) {
    case IdleType::Floor: {
        // The other floors' fields stay as they were written, whatever their version.
        auto floors = engine::fromJson<std::vector<engine::Json>>(save->savedHellIdles);
        // The list may be empty, and front would then be undefined. Only the first floor is
        // changed.
        if (!floors.empty()) unassign(floors.front());
        save->savedHellIdles = engine::toJson(floors);
        break;
    }
    case IdleType::Base: unassign(save->savedBaseIdleProps); break;
    case IdleType::Elevator: unassign(save->savedElevatorIdleProps); break;
    default:
        // An unexpected type is logged and then treated as the elevator.
        VexLogger::Error("Didnt found IdlePropsBaseClass for IdleType = " + engine::enumName(idleType));
        unassign(save->savedElevatorIdleProps);
    }
    SaveLoadManager::saveSpecificScene(eventSceneId, *save);
}

// Cities show their own enum value and the event shows 99. Any other location is logged and shown
// as 1.
int GameManager::getIndexOfShownLocation(Location location) {
    constexpr int eventIndexShown = 99;

    if (isCity(location)) return static_cast<int>(location);
    if (location == Location::EventLocation) return eventIndexShown;
    VexLogger::Info("Didnt found location = " + engine::enumName(location));
    return 1;
}

bool GameManager::checkIfPrestigePossibleForSceneId(std::string_view prefix, Location location) {
    // The id is the letter followed by the shown index, so "A" and the event location give "A99".
    const SceneInfo* info = getSceneInfo(std::string(prefix) + std::to_string(getIndexOfShownLocation(location)));
    if (!info) return false;

    const std::span<const double> costs = Prestige::getPrestigeCostsListForScene(info->SceneId);
    const auto step = static_cast<std::size_t>(info->PrestigeCounter);
    // PrestigeCounter is the index of the next cost. With three costs, a counter of 3 means that
    // none is left and the answer is false; the size test also keeps a negative counter out, as
    // the cast makes it huge.
    return step < costs.size() && hasEnoughCashMoneyInLocationToRemove(costs[step], location);
}

bool GameManager::checkOnSceneIdIfPrestigePossible(Location location) {
    return std::ranges::any_of(businessLetters, [location](char letter) {
        return checkIfPrestigePossibleForSceneId(std::string(1, letter), location);
    });
}

void GameManager::SetMiniGameHighscore(double points) {
    miniGameHighScore = std::max(miniGameHighScore, points);
}

void GameManager::setOrAddMiniGameCounter(int games) {
    // A positive number is added and anything else resets: from 4, passing 2 gives 6 and passing 0
    // gives 0.
    miniGameCounter = games > 0 ? miniGameCounter + games : 0;
}

void GameManager::SetLoginDate(std::int64_t ticks) {
    // Zero ticks stand for a missing date and are replaced by the present time.
    loginDate = ticks == 0 ? GameClock::utcNow().ticks() : ticks;
}

// Adds a single login day however many days have passed since the stamp. A stamp at or ahead of
// the present, as after the clock was set back, counts nothing and is kept.
void GameManager::CheckIfNewDayStarted() {
    // The stamp is in UTC: held against local ticks, a day counted late in the UTC day west of Greenwich waited
    // into the next one.
    if (!hasDayTurnedSince(loginDate, Calendar::Utc) || loginDate >= GameClock::utcNow().ticks()) return;

    ++loginDays;
    loginDate = GameClock::utcNow().ticks();
}

void GameManager::setNewsFeedAnimationObjectsState(int numberOnServer) {
    const auto button = engine::findObject("NewsButton");
    if (!button) return;

    // There is news when the server's number differs from the saved one, whether it is higher or
    // lower. The two child objects are switched in opposition, so one of them shows at a time.
    const bool hasNews = numberOnServer != numberOfNewsfeedMessageSaved;
    button->child("FeatureObject/Active").setActive(hasNews);
    button->child("FeatureObject/Locked").setActive(!hasNews);
    if (hasNews) numberOfNewsfeedMessageServer = numberOnServer;
}

// Takes the roots in order and returns the first match, either a root with "Canvas" anywhere in
// its name or an object called "Canvas" found from it. The result is null if no root has one.
engine::Ref<engine::Object> GameManager::FindCanvasObject() {
    for (const auto& root : engine::scenes().active().roots()) {
        if (engine::contains(root->name(), "Canvas")) return root;
        if (const auto canvas = root->find("Canvas")) return canvas;
    }
    return nullptr;
}

void GameManager::deactivateWelcomePack() {
    if (const auto pack = engine::findObject("Game_UI/WelcomePack")) pack->setActive(false);
}

void GameManager::callStoryMiniGame() {
    SceneChangeManager::LoadMiniGame(MiniGameType::STORY);
}

void GameManager::callCompetitiveMiniGame() {
    SceneChangeManager::LoadMiniGame(MiniGameType::COMPETITIVE);
}

void GameManager::onCreate() {
    ShopManager::InitializePurchasing();
    VideoAds::getInstance();
    ShopItemsManager::initShopItems();
}

void GameManager::start() {
    CheckIfNewDayStarted();

    // activateApp has to follow the initialisation, so on the first run it waits in the callback.
    if (platform::socialNetwork().isInitialised())
        platform::socialNetwork().activateApp();
    else
        platform::socialNetwork().initialise([] { platform::socialNetwork().activateApp(); });
}

void GameManager::lateUpdate() {
    engine::Mixer& mixer = engine::mixer();
    // The mixer is touched only when its state differs, as this runs on each frame. pauseMusic
    // silences the music without changing the player's own musicOn setting.
    if (mixer.isSoundOn() != soundOn) mixer.setSoundOn(soundOn);
    if (const bool audible = musicOn && !pauseMusic; mixer.isMusicOn() != audible) mixer.setMusicOn(audible);

    // The key must be left over by the back stack and the base scene must be alone; with a panel
    // scene open, nothing happens here.
    if (backStack().isBackKeyLeftOver() && engine::scenes().count() == 1) goBack();
}

namespace {

/// The map's first canvas is its world, which a dialog would scroll with.
engine::Ref<engine::Object> closeGameParent() {
    const auto overlay = engine::scenes().active().holder().find("GUIOverlayCanvas");
    return overlay ? overlay : GameManager::FindCanvasObject();
}

} // namespace

// The map, the quarter and the mini game lead back to the scene of activeSceneId. Elsewhere, and
// on the map for a new player, the dialog for closing the game opens instead.
void GameManager::goBack() {
    const std::string scene = baseSceneName();
    // Until the first fight is won, the way into the first business is through the map, and not past it.
    const bool isNewPlayer = platform::preferences().getInt("FirstStart") == 1;
    if ((scene == "MapScene" && !isNewPlayer) || scene == "QuarterScene" || scene == "MiniGame")
        SceneChangeManager::LoadScene(sceneNameOf(activeSceneId));
    else
        engine::instantiate("CloseGame", closeGameParent());
}

} // namespace game
