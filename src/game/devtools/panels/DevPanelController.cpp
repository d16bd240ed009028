/*
 * Lets a developer jump the running game to a wanted state: rich or broke, chapters and businesses
 * unlocked, levels at their top, the interface hidden, rendering scaled or time sped up. The
 * handlers are bound by name in describe and mostly write straight into the static managers, so a
 * change reaches whatever code reads those next. Handlers that reload a business save first and
 * load last, because the business that opens reads the save afresh. The others change only what is
 * in play, and several of them contain no save of their own.
 */
#include "game/devtools/panels/DevPanelController.h"

#include "engine/base/Numbers.h"
#include "engine/graphics/Screen.h"
#include "game/capos/collection/CapoManager.h"
#include "game/devtools/DevTools.h"
#include "game/fightmodes/bullets/BulletManager.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/online/account/UserController.h"
#include "game/foundation/saves/TutorialSettings.h"
#include "game/foundation/state/GameSceneManager.h"
#include "game/idle/IdleManager.h"
#include "game/idle/floors/BlockadeController.h"
#include "game/shop/ShopItemsManager.h"
#include "game/social/profile/PlayerProfileController.h"
#include "game/story/StoryQuestManager.h"

#include <fmt/format.h>

#include <cmath>

namespace game {

namespace {

using enum Location;

// Far beyond any integer type, so cash has to stay a double on its whole way.
constexpr double richCash = 2e140;
constexpr int extraDiamonds = 2000000;
constexpr double plentyOfBossMoney = 1e9;
constexpr double fastForwardScale = 4;
constexpr int prestigeOfUnlocked = 5;
constexpr int finishedFirstTutorial = 46;
constexpr int topFloorLevel = 799;
constexpr int topLiftLevel = 2399;
constexpr std::array allLocations{Location1, Location2, Location3, Location4, Location5, EventLocation};

// Locations left out of the list keep their cash, which is why the presets below name all six and
// give zeros to those that should be empty.
void setCash(std::initializer_list<std::pair<Location, double>> cash) {
    for (const auto& [location, amount] : cash)
        GameManager::setCashMoney(location, amount);
}

// A path that finds nothing is passed over, so one list of names can serve scenes that have only
// some of the parts.
void hide(std::string_view path) {
    if (const auto found = engine::findObject(path)) found->setActive(false);
}

void hideBelow(const engine::Object& parent, std::string_view path) {
    if (const auto found = parent.find(path)) found->setActive(false);
}

// The returned record is dropped; the lookup is made for its effect and then saved. No scene is
// loaded, so the developer stays where he is.
void unlock(std::string_view sceneId) {
    GameManager::getSceneInfo(sceneId, true);
    SaveLoadManager::saveGameAndScene();
}

// Loading alone replaces every open scene, this panel's included, so callers do it as their last
// step.
void loadActiveBusiness() {
    engine::scenes().load(sceneNameOf(GameManager::getActiveSceneId()), engine::LoadMode::Alone);
}

} // namespace

ENGINE_COMPONENT(DevPanelController);

const std::vector<std::string>& DevPanelController::sceneIds() {
    // Built at the first call and kept for the whole run, so the returned reference stays valid.
    // The copy keeps the order of sceneOrderList and leaves out ids that are no business.
    static const std::vector<std::string> ids = [] {
        std::vector<std::string> businesses;
        std::ranges::copy_if(sceneOrderList(), std::back_inserter(businesses), isBusinessId);
        return businesses;
    }();
    return ids;
}

void DevPanelController::describe(engine::Binding<DevPanelController>& bind) {
    bind.inherit<PanelControllerBase>();
    ENGINE_BIND(resText, SetResolution, skipTutorialAndCreatePlayer, unlockAllChaptersAndLocations, getCurrency,
                GetCurrencyMidGame, GetCurrencyLateGame, resetCurrency, addBossMoney, addBullets, addCash,
                DeleteVezazJson, addAllCapos, maxAllCapos, doubleBullets, removeAds, removeBarriers, RemoveBlockades,
                doubleProduction, MaxOutScene, disableAllUI, closeScene, toggleFastForward, finishCurrentChapter,
                unlockChicago, unlockHollyWood, unlockLasVegas, unlockMiami, ResetSafes);
}

void DevPanelController::onCreate() {
    // Taken before SetResolution first changes the scale. Each later value is a share of this one,
    // so choosing 0.5 twice gives half the full scale and not a quarter.
    fullRenderScale = engine::screen().renderScale();
}

void DevPanelController::SetResolution(float value) {
    engine::Screen& screen = engine::screen();
    // The engine counts pixels a unit; the panel, the share of the full scale.
    const float share = std::clamp(value, 0.1F, 1.0F);
    // The clamp keeps a tenth of the full scale at least: a value of 0.05 is applied as 0.1, and
    // one of 3 as 1.
    screen.setRenderScale(share * fullRenderScale);
    const float height = screen.height();
    const float width = engine::Screen::width;
    // The label is optional; the new scale is already in force without it.
    if (!resText) return;
    resText->setText(fmt::format("RenderScale: {}\nResolution: {} x {}\nTheoretical Resolution: {} x {}",
                                 engine::numberText(share), engine::numberText(height), engine::numberText(width),
                                 std::trunc(height * value), std::trunc(width * value)));
}

void DevPanelController::skipTutorialAndCreatePlayer() {
    PlayerProfileController::changeNickName("TestPlayer", true);
    // The user id makes the profile name differ between accounts, while the nickname is the same
    // for all of them.
    PlayerProfileController::changeProfileName("TestPlayer" + UserController::GetUserId(), true);
    PlayerProfileController::changeProfilePicture(0, true);
    StoryQuestManager::saveQuestsToJson();
    PlayerProfileController::setCapoClass(Capo::CapoClass::Fighter, true);
    PlayerProfileController::handlePlayerProfileUpload();
    PlayerProfileController::saveToJsons();
    CapoManager::addPlayerCapoToList();
    // Written before the load, so that the first business already finds its tutorial at this step
    // when it opens.
    TutorialSettings::SetInt(firstSceneId, finishedFirstTutorial);
    engine::scenes().load(sceneNameOf(firstSceneId), engine::LoadMode::Alone);
}

void DevPanelController::unlockAllChaptersAndLocations() {
    StoryQuestManager::chapterCounter = DevTools::lastChapter;
    for (const std::string& sceneId : sceneIds())
        GameManager::getSceneInfo(sceneId, true)->PrestigeCounter = prestigeOfUnlocked;
    // The open business writes its own counter into its record as it saves.
    if (const auto scene = engine::findComponent<GameSceneManager>("Scripts"))
        scene->SetPrestigeCounter(prestigeOfUnlocked);
    StoryQuestManager::saveQuestsToJson();
    // From the map too: the business loaded next reads the game save afresh.
    SaveLoadManager::saveGameAndScene();
    engine::scenes().load(sceneNameOf(firstSceneId), engine::LoadMode::Alone);
}

// Cash and boss money are set, so a second press leaves them as they are. Diamonds and bullets go
// through the add calls, on top of what the player already has.
void DevPanelController::getCurrency() {
    for (const Location location : allLocations)
        GameManager::setCashMoney(location, richCash);
    GameManager::addDiamonds(extraDiamonds);
    GameManager::setBossMoney(plentyOfBossMoney);
    BulletManager::AddBullets(1e13);
}

void DevPanelController::GetCurrencyMidGame() {
    // The zeros matter after another preset: Location3 falls from the 2e140 of getCurrency back to
    // 0.
    setCash({{Location1, 2e39}, {Location2, 4e42}, {Location3, 0}, {Location4, 0}, {Location5, 0}, {EventLocation, 0}});
    GameManager::addDiamonds(extraDiamonds);
    GameManager::setBossMoney(plentyOfBossMoney);
    BulletManager::AddBullets(1e13);
    CapoManager::SetHighCapoAmountForOwnedCapos();
}

void DevPanelController::GetCurrencyLateGame() {
    setCash({{Location1, 2e39},
             {Location2, 4e42},
             {Location3, 4e44},
             {Location4, 4e46},
             {Location5, 0},
             {EventLocation, 0}});
    GameManager::addDiamonds(extraDiamonds);
    GameManager::setBossMoney(plentyOfBossMoney);
    // 1e19 is past the largest signed 64-bit integer, about 9.2e18, so this amount must not be
    // narrowed to one.
    BulletManager::AddBullets(1e19);
    CapoManager::SetHighCapoAmountForOwnedCapos();
}

void DevPanelController::resetCurrency() {
    for (const Location location : allLocations)
        GameManager::setCashMoney(location, 0);
    GameManager::setDiamonds(0);
    GameManager::setBossMoney(0);
    BulletManager::bullets = 0;
}

void DevPanelController::addBossMoney() {
    // Replaces the balance instead of raising it: 5e9 would drop to 2e9.
    GameManager::setBossMoney(2e9);
}

void DevPanelController::addBullets() {
    // Assigned directly, past AddBullets, so the earlier count does not matter.
    BulletManager::bullets = 2e11;
}

void DevPanelController::addCash() {
    for (const Location city : cities)
        GameManager::setCashMoney(city, richCash);
}

void DevPanelController::DeleteVezazJson() {
    SaveLoadManager::DeleteFileType(FileType::VezazFamily);
}

void DevPanelController::addAllCapos() {
    CapoManager::addAllCapos();
}

void DevPanelController::maxAllCapos() {
    CapoManager::MaxAllCaposToMax();
}

void DevPanelController::doubleBullets() {
    // Only the flags change here. Unlike ResetSafes, this handler does not write the shop items
    // out.
    ShopItemsManager::doubleOfflineBullets = true;
    ShopItemsManager::doubleBullets = true;
}

void DevPanelController::removeAds() {
    ShopItemsManager::removeads = true;
}

void DevPanelController::removeBarriers() {
    TutorialSettings::SetInt("BoughtRemoveBarriers", 1);
    // Set ahead of the call, so the flag is already true while Unblock runs.
    ShopItemsManager::blockadeRemover = true;
    RemoveBlockades();
}

void DevPanelController::RemoveBlockades() {
    const auto scene = engine::findComponent<GameSceneManager>("Scripts");
    // Unblocking needs an open business with a blockade at stage 1 or 2. Anywhere else, as on the
    // map, only the flag below is set. The scene is tested first because the stage checks go
    // through it.
    if (scene && IdleManager::current() && (scene->isBlockadeStage1() || scene->isBlockadeStage2()))
        BlockadeController::GetInstance().Unblock();
    ShopItemsManager::blockadeRemover = true;
}

void DevPanelController::doubleProduction() {
    GameManager::allTimeCashBoost = true;
    GameManager::allTimeIdleCashBoost = true;
}

void DevPanelController::MaxOutScene() {
    const auto idle = IdleManager::current();
    // Without a running business there is nothing to raise, and neither the save nor the reload
    // happens.
    if (!idle) return;
    for (FloorIdleProps& floor : idle->HellIdles) {
        floor.unlocked = true;
        floor.idleLevel = topFloorLevel;
    }
    idle->elevatorIdle.idleLevel = topLiftLevel;
    idle->baseIdle.idleLevel = topLiftLevel;
    // The raised levels must be saved before the same business is loaded again, or the reload
    // would bring back the old ones.
    SaveLoadManager::Save();
    platform::preferences().setInt("ReloadSameScene", 1);
    SceneChangeManager::LoadScene(sceneNameOf(GameManager::getActiveSceneId()));
}

void DevPanelController::disableAllUI() {
    for (const char* name : {"TopFade", "QuestTopPanel", "TOPFIX", "Top", "ChapterPanel", "LeftButtonPanel",
                             "Settings Button", "TutorialExplanation", "BottomNavBarPanel"})
        hide(name);
    if (const auto floors = engine::findObject("HellFloorgrid")) {
        for (const engine::Ref<engine::Object>& floor : floors->children()) {
            // Floors that are switched off are not shown, so their parts are left alone.
            if (!floor->isActiveSelf()) continue;
            for (const char* part :
                 {"MoneyBucket/COIN", "MoneyBucket/Text", "LevelButton", "Manager/EffectPanel", "FloorLockedSymbol"})
                hideBelow(*floor, part);
        }
    }
    // The numbers in the log tell how far it came, should one of these parts be missing in a scene.
    int step = 0;
    for (const char* path :
         {"ElevatorManager/EffectPanel", "House/ElevatorMoneyAmount", "Sky/SkyScraper/Entrance/LevelButton",
          "BaseManager/EffectPanel", "Driver/Image", "Driver/Text", "Elevator/LevelButton"}) {
        // Logged before the part is hidden, so a log that stops at 3 points to the third path. A
        // full run counts the seven paths and ends with 8.
        VexLogger::Debug(std::to_string(++step));
        hide(path);
    }
    VexLogger::Debug(std::to_string(++step));
    // Set last, once everything is hidden; no handler here clears it again.
    hideUI = true;
}

void DevPanelController::closeScene() {
    // The last scene is never unloaded, as the game would be left with none.
    if (engine::scenes().count() > 1) SceneChangeManager::UnloadScene();
}

void DevPanelController::toggleFastForward() {
    // Reads the flag before it flips: the first press finds false and sets 4, the next finds true
    // and returns to 1.
    engine::clock().setTimeScale(fastForwardActive ? 1 : fastForwardScale);
    fastForwardActive = !fastForwardActive;
}

void DevPanelController::finishCurrentChapter() {
    StoryQuestManager::progressToNextChapter();
    // Both saves follow the step to the next chapter and precede the load, so the reopened
    // business starts in the new chapter.
    SceneChangeManager::saveGameData(true);
    StoryQuestManager::saveQuestsToJson();
    loadActiveBusiness();
}

void DevPanelController::unlockChicago() {
    unlock("A2");
}

void DevPanelController::unlockHollyWood() {
    unlock("A3");
}

void DevPanelController::unlockLasVegas() {
    unlock("A4");
}

void DevPanelController::unlockMiami() {
    unlock("A5");
}

void DevPanelController::ResetSafes() {
    ShopItemsManager::ResetMysterySafes();
    // Without this the reset would stay in memory only.
    ShopItemsManager::SaveShopItemsToJSON();
}

} // namespace game
